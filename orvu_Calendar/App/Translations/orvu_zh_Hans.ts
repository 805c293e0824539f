<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="en">
<context>
    <name>AccountsSettingsTab</name>
    <message>
        <source>The calendar data could not be changed. Nothing was removed.</source>
        <translation>无法更改日历数据。未移除任何内容。</translation>
    </message>
    <message>
        <source>The calendar data is not open right now.</source>
        <translation>日历数据当前未打开。</translation>
    </message>
</context>
<context>
    <name>Agenda</name>
    <message>
        <source>%1 earlier</source>
        <translation>更早的 %1 个</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>另外 %1 个</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · 空闲 %2</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · 剩余 %2</translation>
    </message>
    <message>
        <source>%1 · in %2</source>
        <translation>%1 · %2后</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · 直到 %2</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>专注时段</translation>
    </message>
    <message>
        <source>Focus blocks could not be read just now. Orvu will try again.</source>
        <translation>暂时无法读取专注时段。Orvu 稍后会重试。</translation>
    </message>
    <message>
        <source>Focus · %1 left</source>
        <translation>专注 · 剩余 %1</translation>
    </message>
    <message>
        <source>Focus · until %1</source>
        <translation>专注 · 直到 %1</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>%1 之前空闲</translation>
    </message>
    <message>
        <source>Free until tomorrow %1</source>
        <translation>明天 %1 之前空闲</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>%1后</translation>
    </message>
    <message>
        <source>Linked to a task</source>
        <translation>已关联任务</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>今天没有其他安排</translation>
    </message>
    <message>
        <source>Now · %1 left</source>
        <translation>现在 · 剩余 %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>与 %1 重叠</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>直到 %1</translation>
    </message>
    <message>
        <source>Until %1 · next: %2 %3</source>
        <translation>直到 %1 · 下一个：%3 %2</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>视频通话</translation>
    </message>
</context>
<context>
    <name>AgendaDateRange</name>
    <message>
        <source>Today &amp; Tomorrow</source>
        <translation>今天和明天</translation>
    </message>
    <message>
        <source>Today only</source>
        <translation>仅今天</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>1 day before (9:00 AM)</source>
        <translation>提前 1 天（上午 9:00）</translation>
    </message>
    <message>
        <source>2 days before (9:00 AM)</source>
        <translation>提前 2 天（上午 9:00）</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>On day of event (9:00 AM)</source>
        <translation>事件当天（上午 9:00）</translation>
    </message>
</context>
<context>
    <name>AppBootstrap</name>
    <message>
        <source>Orvu is still closing the damaged calendar data. Please try again in a moment.</source>
        <translation>Orvu 仍在关闭已损坏的日历数据。请稍后再试。</translation>
    </message>
</context>
<context>
    <name>AppMainMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>前往(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>5 Days View</source>
        <translation>5 日视图</translation>
    </message>
    <message>
        <source>7 Days View</source>
        <translation>7 日视图</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>关于 Orvu</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>添加 5 分钟</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>全部置于顶层</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy an event or some text first.</source>
        <translation>请先复制一个事件或一些文本。</translation>
    </message>
    <message>
        <source>Copy some text first.</source>
        <translation>请先复制一些文本。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Open Desktop Widgets</source>
        <translation>无法打开桌面小部件</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>日视图</translation>
    </message>
    <message>
        <source>Declined Events</source>
        <translation>已拒绝的事件</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>默认大小</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete Selected Event</source>
        <translation>删除所选事件</translation>
    </message>
    <message>
        <source>Desktop Widgets…</source>
        <translation>桌面小部件…</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>结束专注</translation>
    </message>
    <message>
        <source>Eve&amp;nt</source>
        <translation>事件(&amp;N)</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be cut.</source>
        <translation>无法剪切此日历中的事件。</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be deleted.</source>
        <translation>无法删除此日历中的事件。</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>专注(&amp;O)</translation>
    </message>
    <message>
        <source>Find Events…</source>
        <translation>查找事件…</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>专注报告</translation>
    </message>
    <message>
        <source>Go to Date…</source>
        <translation>前往日期…</translation>
    </message>
    <message>
        <source>Import .ics File…</source>
        <translation>导入 .ics 文件…</translation>
    </message>
    <message>
        <source>Inspector Editor</source>
        <translation>检查器编辑</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>加入 Discord</translation>
    </message>
    <message>
        <source>Join Next Meeting</source>
        <translation>加入下一个会议</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>月视图</translation>
    </message>
    <message>
        <source>New Calendar…</source>
        <translation>新建日历…</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新建事件</translation>
    </message>
    <message>
        <source>Next Date Range</source>
        <translation>下一个日期范围</translation>
    </message>
    <message>
        <source>No focus session is running.</source>
        <translation>没有正在进行的专注。</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>没有可重做的操作。</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>没有可撤销的操作。</translation>
    </message>
    <message>
        <source>Open Selected Event</source>
        <translation>打开所选事件</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t start its desktop widgets. Try again, or reinstall Orvu if this keeps happening.</source>
        <translation>Orvu 无法启动桌面小部件。请重试；如果问题持续出现，请重新安装 Orvu。</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Previous Date Range</source>
        <translation>上一个日期范围</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>退出 Orvu</translation>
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
        <translation>刷新</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Right Sidebar Widgets</source>
        <translation>右侧边栏小部件</translation>
    </message>
    <message>
        <source>Schedule Focus Block…</source>
        <translation>安排专注时段…</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select All works in a text field.</source>
        <translation>“全选”仅在文本框中可用。</translation>
    </message>
    <message>
        <source>Select an event first.</source>
        <translation>请先选择一个事件。</translation>
    </message>
    <message>
        <source>Select an event or some text first.</source>
        <translation>请先选择一个事件或一些文本。</translation>
    </message>
    <message>
        <source>Select some text first.</source>
        <translation>请先选择一些文本。</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Share Availability…</source>
        <translation>分享空闲时间…</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>开始休息</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>开始专注</translation>
    </message>
    <message>
        <source>Start a focus session first.</source>
        <translation>请先开始一次专注。</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Sync Diagnostics…</source>
        <translation>同步诊断…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>正在同步…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>The check-in offers 15 more minutes in the Focus panel.</source>
        <translation>时间到时的询问会在专注面板中提供再专注 15 分钟的选项。</translation>
    </message>
    <message>
        <source>The focus block waits for your answer in the Focus panel.</source>
        <translation>专注时段会在专注面板中等待您的答复。</translation>
    </message>
    <message>
        <source>The focus timer isn&apos;t running in this window.</source>
        <translation>专注计时器未在此窗口中运行。</translation>
    </message>
    <message>
        <source>The paused phase still has its whole length.</source>
        <translation>暂停的阶段仍保留其全部时长。</translation>
    </message>
    <message>
        <source>There is no text to select.</source>
        <translation>没有可选择的文本。</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be copied.</source>
        <translation>此类事件无法复制。</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be cut.</source>
        <translation>此类事件无法剪切。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Toggle Left Sidebar</source>
        <translation>切换左侧边栏</translation>
    </message>
    <message>
        <source>Toggle Right Sidebar</source>
        <translation>切换右侧边栏</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>路程时间</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>撤销%1</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>周视图</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>工作地点</translation>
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
        <translation>自动</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Orvu can start without a window when you log in, so event reminders arrive even while it is closed.</source>
        <translation>Orvu 可以在您登录时以无窗口方式启动，这样即使窗口已关闭，事件提醒也能送达。</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>登录时在后台运行</translation>
    </message>
    <message>
        <source>Run in the background at login?</source>
        <translation>登录时在后台运行？</translation>
    </message>
</context>
<context>
    <name>AvailabilityFinder</name>
    <message>
        <source>A selected calendar belongs to an account that is no longer connected. Reconnect it and try again.</source>
        <translation>所选日历所属的账户已不再连接。请重新连接后再试。</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Reconnect %2 or turn this calendar off in the sidebar.</source>
        <translation>无法访问 %1。请重新连接 %2，或在侧边栏中关闭此日历。</translation>
    </message>
    <message numerus="yes">
        <source>Couldn&apos;t access %n calendars in %1. Reconnect this Google account or turn those calendars off in the sidebar.</source>
        <translation>
            <numerusform>无法访问 %1 中的 %n 个日历。请重新连接此 Google 账户，或在侧边栏中关闭这些日历。</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability. %1</source>
        <translation>无法获取空闲情况。%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Reconnect this Google account and try again.</source>
        <translation>无法包含 %1。请重新连接此 Google 账户后再试。</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>未连接 Google 账户</translation>
    </message>
    <message>
        <source>No visible calendars</source>
        <translation>没有可见的日历</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>CalendarLabWeekCanvas</name>
    <message>
        <source>Experimental week · Read-only · Simplified event tiles; tasks and secondary time zone are not shown</source>
        <translation>实验性周视图 · 只读 · 简化的事件方块；不显示任务和第二时区</translation>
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
        <translation>日历</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the calendar from the list: </source>
        <translation>无法从列表中移除日历：</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the calendar order: </source>
        <translation>无法保存日历顺序：</translation>
    </message>
    <message>
        <source>Couldn&apos;t show the removed calendars: </source>
        <translation>无法显示已移除的日历：</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the task list: </source>
        <translation>无法更新任务列表：</translation>
    </message>
    <message>
        <source>Default calendar</source>
        <translation>默认日历</translation>
    </message>
    <message>
        <source>Delete Calendar…</source>
        <translation>删除日历…</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>删除“%1”？</translation>
    </message>
    <message>
        <source>Demo mode shows made-up calendars: they have no settings at Google.</source>
        <translation>演示模式显示的是虚构日历：它们在 Google 上没有设置。</translation>
    </message>
    <message>
        <source>Event blocking</source>
        <translation>事件占位</translation>
    </message>
    <message>
        <source>Google Calendar settings</source>
        <translation>Google Calendar 设置</translation>
    </message>
    <message>
        <source>Make default calendar</source>
        <translation>设为默认日历</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu 无法在此计算机上保存更改。</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>从列表中移除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Show all calendars</source>
        <translation>显示所有日历</translation>
    </message>
    <message>
        <source>Show only this calendar</source>
        <translation>只显示此日历</translation>
    </message>
    <message>
        <source>Show removed calendars</source>
        <translation>显示已移除的日历</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Use the shared color</source>
        <translation>使用共享颜色</translation>
    </message>
</context>
<context>
    <name>CalendarListSidebar</name>
    <message>
        <source>Delete Calendar</source>
        <translation>删除日历</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>This permanently deletes the calendar and all its events for everyone it is shared with. This can&apos;t be undone.</source>
        <translation>这将永久删除该日历及其所有事件，对所有共享对象生效。此操作无法撤销。</translation>
    </message>
</context>
<context>
    <name>CalendarOutline</name>
    <message>
        <source>New Calendar</source>
        <translation>新建日历</translation>
    </message>
    <message>
        <source>Toggle visibility</source>
        <translation>显示/隐藏</translation>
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
        <translation>数据操作失败</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>立即崩溃</translation>
    </message>
    <message>
        <source>Freeze for 3 Seconds</source>
        <translation>冻结 3 秒</translation>
    </message>
    <message>
        <source>The app will intentionally stop responding for three seconds so %1 can validate app-hang reporting.</source>
        <translation>应用将故意停止响应三秒，以便 %1 验证应用卡死报告。</translation>
    </message>
    <message>
        <source>The app will intentionally terminate so %1 can validate crash handling and symbolication.</source>
        <translation>应用将故意终止，以便 %1 验证崩溃处理和符号化。</translation>
    </message>
    <message>
        <source>Trigger diagnostics test crash?</source>
        <translation>触发诊断测试崩溃？</translation>
    </message>
    <message>
        <source>Trigger diagnostics test hang?</source>
        <translation>触发诊断测试卡死？</translation>
    </message>
</context>
<context>
    <name>DeveloperMenu</name>
    <message>
        <source>Developer</source>
        <translation>开发者</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>实验性</translation>
    </message>
    <message>
        <source>Large store: %1 calendars, %2 events, %3 with attendees, %4 recurring</source>
        <translation>大型存储：%1 个日历，%2 个事件，%3 个有参与者，%4 个重复</translation>
    </message>
    <message>
        <source>No large store counted</source>
        <translation>未统计大型存储</translation>
    </message>
    <message>
        <source>Refresh Large Store Counts</source>
        <translation>刷新大型存储计数</translation>
    </message>
    <message>
        <source>Show Responsiveness Report…</source>
        <translation>显示响应性报告…</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Start Responsiveness Recording</source>
        <translation>开始响应性记录</translation>
    </message>
    <message>
        <source>Stop Responsiveness Recording</source>
        <translation>停止响应性记录</translation>
    </message>
    <message>
        <source>Trigger Test Crash…</source>
        <translation>触发测试崩溃…</translation>
    </message>
    <message>
        <source>Trigger Test Hang…</source>
        <translation>触发测试卡死…</translation>
    </message>
    <message>
        <source>Week Renderer</source>
        <translation>周视图渲染器</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 需要一个可编辑的 Google Calendar 主日历。</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Calendar default notifications</source>
        <translation>日历默认通知</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>联系人访问权限已关闭</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自定义…</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>默认可见性</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>不重复</translation>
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
        <translation>每周</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>专注时间</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Location access is off</source>
        <translation>位置访问权限已关闭</translation>
    </message>
    <message>
        <source>No notification</source>
        <translation>无通知</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message numerus="yes">
        <source>Notify %n minutes before</source>
        <translation>
            <numerusform>提前 %n 分钟通知</numerusform>
        </translation>
    </message>
    <message>
        <source>Notify at event time</source>
        <translation>在事件开始时通知</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Orvu can include people saved on this computer. You can still type any email address or use Google suggestions without this access.</source>
        <translation>Orvu 可以包含此计算机上保存的联系人。即使没有此权限，您仍可输入任意电子邮件地址或使用 Google 建议。</translation>
    </message>
    <message>
        <source>Orvu uses your current location to estimate when to leave for this event.</source>
        <translation>Orvu 使用您的当前位置来估算何时应出发前往此事件。</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>不在办公室</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私密</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Review Settings</source>
        <translation>查看设置</translation>
    </message>
    <message>
        <source>Starts in %1 · ends in %2</source>
        <translation>%1后开始 · %2后结束</translation>
    </message>
    <message>
        <source>Suggest people from Contacts</source>
        <translation>从联系人中推荐人员</translation>
    </message>
    <message>
        <source>The event will still be saved. You can enable location services for Orvu in your desktop&apos;s settings if you want leave-time alerts.</source>
        <translation>事件仍会保存。如果需要出发时间提醒，可以在桌面设置中为 Orvu 启用定位服务。</translation>
    </message>
    <message>
        <source>Times are in %1</source>
        <translation>时间以 %1 显示</translation>
    </message>
    <message>
        <source>Turn on leave-time alerts</source>
        <translation>开启出发时间提醒</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>工作地点</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>您可以继续手动添加邀请对象，或在设置中为 Orvu 启用联系人。</translation>
    </message>
</context>
<context>
    <name>EventActionHandler</name>
    <message>
        <source>Action failed.</source>
        <translation>操作失败。</translation>
    </message>
</context>
<context>
    <name>EventContextMenu</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>所有事件</translation>
    </message>
    <message>
        <source>Block on calendar</source>
        <translation>在日历上占位</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>日历颜色</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Create event</source>
        <translation>创建事件</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>创建副本</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>给参与者发邮件</translation>
    </message>
    <message>
        <source>Event color</source>
        <translation>事件颜色</translation>
    </message>
    <message>
        <source>Move to Calendar</source>
        <translation>移到日历</translation>
    </message>
    <message>
        <source>Paste event</source>
        <translation>粘贴事件</translation>
    </message>
    <message>
        <source>Propose new time</source>
        <translation>建议新时间</translation>
    </message>
    <message>
        <source>Running late…</source>
        <translation>即将迟到…</translation>
    </message>
    <message>
        <source>Show as Regular Event</source>
        <translation>显示为普通事件</translation>
    </message>
    <message>
        <source>Show as Routine</source>
        <translation>显示为例行事项</translation>
    </message>
    <message>
        <source>This Event</source>
        <translation>此事件</translation>
    </message>
    <message>
        <source>This and Future Events</source>
        <translation>此事件及后续事件</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>取消占位</translation>
    </message>
    <message>
        <source>✓ Calendar color</source>
        <translation>✓ 日历颜色</translation>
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
        <translation>%1 届时忙碌</translation>
    </message>
    <message>
        <source>Declined because I am out of office</source>
        <translation>因不在办公室而拒绝</translation>
    </message>
    <message>
        <source>Declined because I need to focus</source>
        <translation>因需要专注而拒绝</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>专注时间</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>家</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>办公室</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Focus Time series. No changes were saved.</source>
        <translation>Orvu 无法加载专注时间系列。未保存任何更改。</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Out of Office series. No changes were saved.</source>
        <translation>Orvu 无法加载不在办公室系列。未保存任何更改。</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Working Location series. No changes were saved.</source>
        <translation>Orvu 无法加载工作地点系列。未保存任何更改。</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the birthday series. No changes were saved.</source>
        <translation>Orvu 无法加载生日系列。未保存任何更改。</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the complete recurring series. No changes were saved.</source>
        <translation>Orvu 无法加载完整的重复系列。未保存任何更改。</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu 无法加载重复系列。未保存任何更改。</translation>
    </message>
    <message>
        <source>Other location</source>
        <translation>其他地点</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>不在办公室</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>工作地点</translation>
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
        <translation>删除事件…</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>专注时间</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新建事件</translation>
    </message>
    <message>
        <source>Open in editor…</source>
        <translation>在编辑器中打开…</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>不在办公室</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>工作地点</translation>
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
        <translation>事件</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>专注：%1</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>父母</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>兄弟姐妹</translation>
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
        <translation>（无标题）</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>专注时段</translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>专注于此任务</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>打开时段</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>打开任务</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私密</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>移除时段</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>停止专注时段</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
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
        <translation>%1 — 完成了吗？</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>专注时段结束</translation>
    </message>
    <message>
        <source>Focus: %1 · until %2</source>
        <translation>专注：%1 · 直到 %2</translation>
    </message>
</context>
<context>
    <name>FocusBlockPrompts</name>
    <message>
        <source>(No title)</source>
        <translation>（无标题）</translation>
    </message>
    <message>
        <source>Created as a busy block — this calendar doesn&apos;t allow Focus Time.</source>
        <translation>已创建为忙碌时段 — 此日历不支持专注时间。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n upcoming blocks too?</source>
        <translation>
            <numerusform>同时删除 %n 个即将开始的时段？</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the %1 block too?</source>
        <translation>同时删除 %1 时段？</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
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
            <numerusform>移除 %n 个即将开始的时段？</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove the %1 block?</source>
        <translation>移除 %1 时段？</translation>
    </message>
    <message>
        <source>“%1” is done. Its upcoming Focus time stays on your calendar unless you remove it.</source>
        <translation>“%1”已完成。除非您将其移除，其后续的专注时间会保留在日历上。</translation>
    </message>
    <message>
        <source>“%1” was deleted. Its upcoming Focus time stays on your calendar unless you delete it.</source>
        <translation>“%1”已删除。除非您将其删除，其后续的专注时间会保留在日历上。</translation>
    </message>
</context>
<context>
    <name>FocusBlocks</name>
    <message>
        <source>Schedule Focus Blocks</source>
        <translation>安排专注时段</translation>
    </message>
</context>
<context>
    <name>FocusPlanning</name>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n 个时段</numerusform>
        </translation>
    </message>
    <message>
        <source>All conflicting invitations</source>
        <translation>所有冲突的邀请</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>忙碌时段</translation>
    </message>
    <message>
        <source>Busy with %1. Drag a wider range.</source>
        <translation>忙于%1。请拖出更大的范围。</translation>
    </message>
    <message>
        <source>Do not decline</source>
        <translation>不拒绝</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>专注时间</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>专注：%1</translation>
    </message>
    <message>
        <source>New conflicting invitations</source>
        <translation>新的冲突邀请</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>安排</translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation>安排 %1</translation>
    </message>
    <message numerus="yes">
        <source>Schedule %n Blocks</source>
        <translation>
            <numerusform>安排 %n 个时段</numerusform>
        </translation>
    </message>
    <message>
        <source>Skips %1</source>
        <translation>跳过%1</translation>
    </message>
    <message>
        <source>Starts %1 (now %2)</source>
        <translation>开始于 %1（当前 %2）</translation>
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
        <translation>（无标题）</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>占位</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>占位 %1</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>忙碌时段</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Focus Time · declines new invites</source>
        <translation>专注时间 · 拒绝新邀请</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>移到 %1</translation>
    </message>
    <message>
        <source>Other time…</source>
        <translation>其他时间…</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>自动开始番茄钟</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>When</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>FocusSessionLog</name>
    <message>
        <source>The focus history could not be cleared. Nothing was deleted; please try again.</source>
        <translation>无法清除专注历史记录。未删除任何内容；请重试。</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>另外 %n 个全天事件</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>（无标题）</translation>
    </message>
    <message>
        <source>, all day</source>
        <translation>，全天</translation>
    </message>
    <message>
        <source>Set work location</source>
        <translation>设置工作地点</translation>
    </message>
    <message>
        <source>Set working location for %1</source>
        <translation>设置 %1 的工作地点</translation>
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
        <translation>不发送</translation>
    </message>
    <message>
        <source>Guests can get an email about the new time. This is asked once while this event is open.</source>
        <translation>邀请对象可以收到关于新时间的电子邮件。此事件打开期间只会询问一次。</translation>
    </message>
    <message>
        <source>Notify guests?</source>
        <translation>通知邀请对象？</translation>
    </message>
    <message>
        <source>Send updates</source>
        <translation>发送更新</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>All events in the series</source>
        <translation>系列中的所有事件</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>将更改仅应用于此次事件，还是应用于系列中的所有事件？系列保留其日历日期；只沿用编辑后的时钟时间和时长。</translation>
    </message>
    <message>
        <source>Awaiting response</source>
        <translation>等待答复</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Custom Link</source>
        <translation>自定义链接</translation>
    </message>
    <message>
        <source>Custom Link…</source>
        <translation>自定义链接…</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>可能</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>组织者</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>答复重复事件</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>仅此事件</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>这是一个重复事件</translation>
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
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 小时</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 分钟</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>时长</translation>
    </message>
</context>
<context>
    <name>InvitationAlerts</name>
    <message>
        <source>%1 invited you to %2 — %3</source>
        <translation>%1 邀请您参加 %2 — %3</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>新邀请</translation>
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
        <translation>（无标题）</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>来自：%1</translation>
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
        <translation>没有已忽略的邀请</translation>
    </message>
    <message>
        <source>No invitations to answer</source>
        <translation>没有待答复的邀请</translation>
    </message>
    <message>
        <source>Show more (%1/%2)</source>
        <translation>显示更多（%1/%2）</translation>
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
        <translation>5 日视图</translation>
    </message>
    <message>
        <source>7 days view</source>
        <translation>7 日视图</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>All shortcuts</source>
        <translation>所有快捷键</translation>
    </message>
    <message>
        <source>Day view</source>
        <translation>日视图</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>编辑事件</translation>
    </message>
    <message>
        <source>Fewer shortcuts</source>
        <translation>收起快捷键</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>专注时间</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>前往日期</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>月视图</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>新建事件</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>下一个范围</translation>
    </message>
    <message>
        <source>Previous range</source>
        <translation>上一个范围</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Share availability</source>
        <translation>分享空闲时间</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>周视图</translation>
    </message>
</context>
<context>
    <name>LargeDatasetDebugLaunchView</name>
    <message>
        <source>Attach a profiler now, then open the calendar UI.</source>
        <translation>请立即附加性能分析器，然后打开日历界面。</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>参与者</translation>
    </message>
    <message>
        <source>Automatic sync, push, tray polling, and startup widget export are paused in this debug store.</source>
        <translation>在此调试存储中，自动同步、推送、托盘轮询和启动时的小部件导出均已暂停。</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Large Dataset Debug Ready</source>
        <translation>大型数据集调试已就绪</translation>
    </message>
    <message>
        <source>Open Calendar UI</source>
        <translation>打开日历界面</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>LocalRepeatRefusal</name>
    <message>
        <source>This repeat of “%1” can be changed on its own once your calendar has synced. To change every repeat, open the series&apos; first event.</source>
        <translation>日历同步完成后，可以单独更改“%1”的这次重复。要更改所有重复，请打开该系列的第一个事件。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calendar could not refresh. Retry</source>
        <translation>日历无法刷新。重试</translation>
    </message>
    <message>
        <source>Connect a Google account to add a calendar.</source>
        <translation>连接 Google 账户以添加日历。</translation>
    </message>
    <message>
        <source>Import .ics</source>
        <translation>导入 .ics</translation>
    </message>
    <message>
        <source>Opening your calendar…</source>
        <translation>正在打开您的日历…</translation>
    </message>
    <message>
        <source>Orvu could not open your calendar.</source>
        <translation>Orvu 无法打开您的日历。</translation>
    </message>
    <message>
        <source>Orvu is still opening your calendar.</source>
        <translation>Orvu 仍在打开您的日历。</translation>
    </message>
    <message>
        <source>Orvu moves the damaged calendar data aside, where it stays, and starts with empty calendar data. Your Google calendars come back with the next sync; changes that were not sent to Google yet stay only in the file set aside.</source>
        <translation>Orvu 会将损坏的日历数据移到一旁并保留在那里，然后以空的日历数据启动。您的 Google 日历会在下次同步时恢复；尚未发送到 Google 的更改只保留在移走的文件中。</translation>
    </message>
    <message>
        <source>Restore Last Backup</source>
        <translation>恢复上次备份</translation>
    </message>
    <message>
        <source>Start Afresh</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Start Afresh…</source>
        <translation>重新开始…</translation>
    </message>
    <message>
        <source>Start with Empty Calendar Data?</source>
        <translation>以空的日历数据启动？</translation>
    </message>
    <message>
        <source>The month view is not part of this build yet. Switch to Day or Week to see your events.</source>
        <translation>此版本尚未包含月视图。请切换到日视图或周视图查看您的事件。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>MainWindowAvailability</name>
    <message>
        <source>No Google account connected</source>
        <translation>未连接 Google 账户</translation>
    </message>
</context>
<context>
    <name>MainWindowBlocking</name>
    <message numerus="yes">
        <source>Block %n events?</source>
        <translation>
            <numerusform>为 %n 个事件占位？</numerusform>
        </translation>
    </message>
    <message>
        <source>Block All</source>
        <translation>全部占位</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>复制详细信息</translation>
    </message>
    <message>
        <source>Copy event details to another account?</source>
        <translation>将事件详细信息复制到另一个账户？</translation>
    </message>
    <message>
        <source>The blocking events in “%1” (%2) will show the title, location and notes. Anyone who can see that calendar can read them.</source>
        <translation>“%1”（%2）中的占位事件将显示标题、地点和备注。任何能查看该日历的人都可以看到这些内容。</translation>
    </message>
    <message numerus="yes">
        <source>This creates %n new events in “%1”.</source>
        <translation>
            <numerusform>这将在“%1”中创建 %n 个新事件。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindowPopovers</name>
    <message>
        <source>Find a Time</source>
        <translation>查找时间</translation>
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
        <translation>专注</translation>
    </message>
    <message>
        <source>No events for today!</source>
        <translation>今天没有事件！</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>即将结束</translation>
    </message>
    <message>
        <source>ends in %1h %2m</source>
        <translation>%1 小时 %2 分钟后结束</translation>
    </message>
    <message>
        <source>ends in %1m</source>
        <translation>%1 分钟后结束</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <translation>%1 小时 %2 分钟后</translation>
    </message>
    <message>
        <source>in %1m</source>
        <translation>%1 分钟后</translation>
    </message>
    <message>
        <source>in &lt;1m</source>
        <translation>&lt;1 分钟后</translation>
    </message>
    <message>
        <source>now</source>
        <translation>现在</translation>
    </message>
</context>
<context>
    <name>MenuBarQuickAddView</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add a date or time, e.g. “tomorrow 7pm”</source>
        <translation>添加日期或时间，例如“明天晚上 7 点”</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Connect a Google account to add events.</source>
        <translation>连接 Google 账户以添加事件。</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>新建事件</translation>
    </message>
    <message>
        <source>New event — Lunch tomorrow 12pm</source>
        <translation>新建事件 — 明天中午 12 点午餐</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu 仍在打开其日历存储。请稍后再试。</translation>
    </message>
</context>
<context>
    <name>MonthAgendaWidgetView</name>
    <message>
        <source>No upcoming events</source>
        <translation>没有即将开始的事件</translation>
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
        <translation>标记为未完成</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>标记为已完成</translation>
    </message>
    <message>
        <source>Working location, %1</source>
        <translation>工作地点，%1</translation>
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
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>给参与者发邮件</translation>
    </message>
    <message>
        <source>Join Call</source>
        <translation>加入通话</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>可能</translation>
    </message>
    <message>
        <source>New invitation</source>
        <translation>新邀请</translation>
    </message>
    <message>
        <source>Running late (5 min)</source>
        <translation>即将迟到（5 分钟）</translation>
    </message>
    <message>
        <source>Snooze 15 min</source>
        <translation>15 分钟后再提醒</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>5 分钟后再提醒</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>该出发了</translation>
    </message>
    <message>
        <source>Upcoming call</source>
        <translation>即将开始的通话</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>即将开始的事件</translation>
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
            <numerusform>%n 个日历中的 %1 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n 个日历</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps remaining</source>
        <translation>
            <numerusform>还剩 %n 步</numerusform>
        </translation>
    </message>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>少量匿名计数（不含 IP、账户或日历数据）。默认关闭。</translation>
    </message>
    <message>
        <source>Add your calendar</source>
        <translation>添加您的日历</translation>
    </message>
    <message>
        <source>By continuing, you agree to our %1.</source>
        <translation>继续即表示您同意我们的%1。</translation>
    </message>
    <message>
        <source>Checking invitations</source>
        <translation>正在检查邀请</translation>
    </message>
    <message>
        <source>Choose how Orvu helps you. You can change these settings later.</source>
        <translation>选择 Orvu 如何为您提供帮助。您可以稍后更改这些设置。</translation>
    </message>
    <message>
        <source>Connect Google Calendar from the sidebar to see and add your events. Choose how Orvu helps you; you can change these settings later.</source>
        <translation>从侧边栏连接 Google Calendar 以查看和添加事件。选择 Orvu 如何为您提供帮助；您可以稍后更改这些设置。</translation>
    </message>
    <message>
        <source>Connect once to see your events and get started.</source>
        <translation>只需连接一次，即可查看您的事件并开始使用。</translation>
    </message>
    <message>
        <source>Connect your account. You&apos;re ready.</source>
        <translation>连接您的账户，即可开始使用。</translation>
    </message>
    <message>
        <source>Connecting to Google</source>
        <translation>正在连接 Google</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>联系人访问权限已关闭</translation>
    </message>
    <message>
        <source>Continue as %1</source>
        <translation>以 %1 身份继续</translation>
    </message>
    <message>
        <source>Continue as Google account</source>
        <translation>以 Google 账户身份继续</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>使用 Google 继续</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>不含账户、设备名称或日历数据的崩溃和卡死报告。默认关闭。</translation>
    </message>
    <message>
        <source>Don&apos;t miss upcoming events.</source>
        <translation>不错过即将开始的事件。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Downloading your calendars</source>
        <translation>正在下载您的日历</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Enable Contacts access in Settings.</source>
        <translation>请在设置中启用联系人访问权限。</translation>
    </message>
    <message>
        <source>Enable notifications for Orvu in Settings.</source>
        <translation>请在设置中为 Orvu 启用通知。</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Faster Calendar Updates</source>
        <translation>更快的日历更新</translation>
    </message>
    <message>
        <source>Faster calendar updates</source>
        <translation>更快的日历更新</translation>
    </message>
    <message>
        <source>Find people in your Contacts app.</source>
        <translation>在联系人应用中查找人员。</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>开始使用</translation>
    </message>
    <message>
        <source>Get changes from Google right away.</source>
        <translation>立即获取来自 Google 的更改。</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google 账户</translation>
    </message>
    <message>
        <source>Google notifies our server to wake your computer. Events sync directly from Google.</source>
        <translation>Google 会通知我们的服务器来唤醒您的计算机。事件直接从 Google 同步。</translation>
    </message>
    <message>
        <source>Google sign-in tokens are stored on your device.</source>
        <translation>Google 登录令牌存储在您的设备上。</translation>
    </message>
    <message>
        <source>Looking for your calendars</source>
        <translation>正在查找您的日历</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>会议提醒</translation>
    </message>
    <message>
        <source>No IP, account or calendar data. Off by default.</source>
        <translation>不含 IP、账户或日历数据。默认关闭。</translation>
    </message>
    <message>
        <source>No account or calendar data. Off by default.</source>
        <translation>不含账户或日历数据。默认关闭。</translation>
    </message>
    <message>
        <source>No calendar is connected</source>
        <translation>未连接任何日历</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>通知已关闭</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>发送崩溃报告</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <translation>设置进度</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>分享匿名使用计数</translation>
    </message>
    <message>
        <source>Show reminders and invitation updates on this device.</source>
        <translation>在此设备上显示提醒和邀请更新。</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>暂时跳过</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>出错了。</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>服务条款</translation>
    </message>
    <message>
        <source>The calendar refresh did not finish. Check your connection and try again.</source>
        <translation>日历刷新未完成。请检查您的网络连接，然后重试。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>View and manage your calendar events.</source>
        <translation>查看和管理您的日历事件。</translation>
    </message>
    <message>
        <source>Welcome to Orvu</source>
        <translation>欢迎使用 Orvu</translation>
    </message>
    <message>
        <source>You can also skip this step and use Orvu without an account.</source>
        <translation>您也可以跳过此步骤，不使用账户直接使用 Orvu。</translation>
    </message>
    <message>
        <source>You can change these settings later.</source>
        <translation>您可以稍后更改这些设置。</translation>
    </message>
    <message>
        <source>Your Google Calendar, at home on your desktop.</source>
        <translation>您的 Google Calendar，以桌面为家。</translation>
    </message>
    <message>
        <source>Your Google Calendar.
At home on your desktop.</source>
        <translation>您的 Google Calendar。
以桌面为家。</translation>
    </message>
    <message>
        <source>Your calendar is ready</source>
        <translation>您的日历已准备就绪</translation>
    </message>
</context>
<context>
    <name>OrvuAccounts</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <source>Orvu couldn’t finish connecting your Google account. Please try again.</source>
        <translation>Orvu 无法完成连接您的 Google 账户。请重试。</translation>
    </message>
    <message>
        <source>Orvu couldn’t sign out %1. Its local calendar data was not removed. %2</source>
        <translation>Orvu 无法注销 %1。其本地日历数据未被移除。%2</translation>
    </message>
    <message>
        <source>Orvu removed %1 from this computer, but couldn’t tell Google to end its access to the account. You can remove Orvu’s access in your Google Account’s security settings.</source>
        <translation>Orvu 已从此计算机移除 %1，但无法通知 Google 终止其对该账户的访问。您可以在 Google 账户的安全设置中移除 Orvu 的访问权限。</translation>
    </message>
    <message>
        <source>Orvu signed out %1, but its local calendar data could not be removed. %2</source>
        <translation>Orvu 已注销 %1，但无法移除其本地日历数据。%2</translation>
    </message>
    <message>
        <source>Sign-in was canceled.</source>
        <translation>登录已取消。</translation>
    </message>
    <message>
        <source>This copy of Orvu has no Google sign-in set up yet. To connect Google Calendar, add your own Google client in Settings › Accounts.</source>
        <translation>此 Orvu 副本尚未设置 Google 登录。要连接 Google Calendar，请在“设置 › 账户”中添加您自己的 Google 客户端。</translation>
    </message>
    <message>
        <source>Your computer seems to be offline. Check your internet connection, then try again.</source>
        <translation>您的计算机似乎已离线。请检查网络连接，然后重试。</translation>
    </message>
</context>
<context>
    <name>OrvuAutomation</name>
    <message>
        <source>%1 doesn’t invite you, so Orvu has no answer to give.</source>
        <translation>%1 并未邀请您，因此 Orvu 无从答复。</translation>
    </message>
    <message>
        <source>%1 has no meeting link to join.</source>
        <translation>%1 没有可加入的会议链接。</translation>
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
        <translation>添加任务</translation>
    </message>
    <message>
        <source>Add an email address for %1 to invite them.</source>
        <translation>为 %1 添加电子邮件地址以邀请对方。</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Changing All Day for an entire recurring series isn’t supported yet. No changes were saved.</source>
        <translation>暂不支持更改整个重复系列的“全天”设置。未保存任何更改。</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>已确认</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>创建事件</translation>
    </message>
    <message>
        <source>Create this event and invite its guests?</source>
        <translation>创建此事件并向邀请对象发送邀请？</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>Delete this event from Orvu?</source>
        <translation>从 Orvu 中删除此事件？</translation>
    </message>
    <message>
        <source>Event added in Orvu.</source>
        <translation>已在 Orvu 中添加事件。</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>加入会议</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>可能</translation>
    </message>
    <message>
        <source>More than one task list is named %1. Specify its account or list ID.</source>
        <translation>有多个任务列表名为 %1。请指定其账户或列表 ID。</translation>
    </message>
    <message>
        <source>No Google account is connected to Orvu.</source>
        <translation>没有 Google 账户连接到 Orvu。</translation>
    </message>
    <message>
        <source>Opened Quick Add in Orvu.</source>
        <translation>已在 Orvu 中打开快速添加。</translation>
    </message>
    <message>
        <source>Opening the meeting.</source>
        <translation>正在打开会议。</translation>
    </message>
    <message>
        <source>Orvu can answer an invitation only with “accepted”, “declined” or “tentative”, not %1.</source>
        <translation>Orvu 只能以“接受”“拒绝”或“暂定”答复邀请，不能以 %1 答复。</translation>
    </message>
    <message>
        <source>Orvu can change this event or the whole series. Choose one of them.</source>
        <translation>Orvu 可以更改此事件或整个系列。请选择其一。</translation>
    </message>
    <message>
        <source>Orvu can delete one event at a time from automation. Open Orvu to change a whole series.</source>
        <translation>Orvu 通过自动化每次只能删除一个事件。请打开 Orvu 更改整个系列。</translation>
    </message>
    <message>
        <source>Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat rules aren’t supported.</source>
        <translation>Orvu 可以按天、周、月或年重复事件。不支持其他重复规则。</translation>
    </message>
    <message>
        <source>Orvu cannot add images, tags, URLs, flags, recurrence, sections, or location triggers to Google Tasks.</source>
        <translation>Orvu 无法向 Google Tasks 添加图片、标签、URL、旗标、重复、分区或位置触发器。</translation>
    </message>
    <message>
        <source>Orvu can’t add events to that calendar. Choose a calendar you can edit.</source>
        <translation>Orvu 无法向该日历添加事件。请选择一个您可以编辑的日历。</translation>
    </message>
    <message>
        <source>Orvu can’t change this kind of event from automation. Open Orvu to edit it.</source>
        <translation>Orvu 无法通过自动化更改此类事件。请打开 Orvu 进行编辑。</translation>
    </message>
    <message>
        <source>Orvu can’t delete %1: you can only read its calendar.</source>
        <translation>Orvu 无法删除 %1：您只能读取其日历。</translation>
    </message>
    <message>
        <source>Orvu can’t move a recurring series to another calendar from automation. Open Orvu to move it.</source>
        <translation>Orvu 无法通过自动化将重复系列移到另一个日历。请打开 Orvu 进行移动。</translation>
    </message>
    <message>
        <source>Orvu could not finish this request.</source>
        <translation>Orvu 无法完成此请求。</translation>
    </message>
    <message>
        <source>Orvu could not read a date or a title out of %1.</source>
        <translation>Orvu 无法从 %1 中读出日期或标题。</translation>
    </message>
    <message>
        <source>Orvu could not save the event.</source>
        <translation>Orvu 无法保存事件。</translation>
    </message>
    <message>
        <source>Orvu could not save the event: %1</source>
        <translation>Orvu 无法保存事件：%1</translation>
    </message>
    <message>
        <source>Orvu could not save the task: %1</source>
        <translation>Orvu 无法保存任务：%1</translation>
    </message>
    <message>
        <source>Orvu couldn’t hand the meeting link of %1 to the desktop.</source>
        <translation>Orvu 无法将 %1 的会议链接交给桌面。</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu 无法加载重复系列。未保存任何更改。</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu 无法保存事件。</translation>
    </message>
    <message>
        <source>Orvu has no event with identifier %1.</source>
        <translation>Orvu 中没有标识符为 %1 的事件。</translation>
    </message>
    <message>
        <source>Orvu has no task list named %1.</source>
        <translation>Orvu 中没有名为 %1 的任务列表。</translation>
    </message>
    <message>
        <source>Orvu has no task list to add this to.</source>
        <translation>Orvu 没有可添加此内容的任务列表。</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar named %1.</source>
        <translation>Orvu 中没有名为 %1 的可写日历。</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu 没有可添加此内容的可写日历。</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu 仍在打开其日历存储。请稍后再试。</translation>
    </message>
    <message>
        <source>Orvu needs a place name or an address for the location.</source>
        <translation>Orvu 需要地名或地址作为地点。</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>快速添加</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>答复事件</translation>
    </message>
    <message>
        <source>Response saved in Orvu.</source>
        <translation>答复已在 Orvu 中保存。</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>显示我的空闲时间</translation>
    </message>
    <message>
        <source>Specify both the task list ID and its connected account email.</source>
        <translation>请同时指定任务列表 ID 及其已连接账户的电子邮件地址。</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>开始专注</translation>
    </message>
    <message>
        <source>Task added in Orvu.</source>
        <translation>已在 Orvu 中添加任务。</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>任务列表</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>暂定</translation>
    </message>
    <message>
        <source>That event is no longer in Orvu.</source>
        <translation>该事件已不在 Orvu 中。</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>事件的结束时间必须晚于开始时间。</translation>
    </message>
    <message>
        <source>The event needs a title.</source>
        <translation>事件需要标题。</translation>
    </message>
    <message>
        <source>The repeat rule belongs to the whole series. Choose all events in the series to change it.</source>
        <translation>重复规则属于整个系列。请选择系列中的所有事件以进行更改。</translation>
    </message>
    <message>
        <source>The task was saved, but Orvu could not hand it back to the automation.</source>
        <translation>任务已保存，但 Orvu 无法将其交回给自动化。</translation>
    </message>
    <message>
        <source>Today’s Events</source>
        <translation>今天的事件</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>即将开始的事件</translation>
    </message>
    <message>
        <source>Update this event and notify its guests?</source>
        <translation>更新此事件并通知邀请对象？</translation>
    </message>
    <message>
        <source>You can’t change this event. Only its organizer can edit it.</source>
        <translation>您无法更改此事件。只有其组织者可以编辑。</translation>
    </message>
    <message>
        <source>this guest</source>
        <translation>此邀请对象</translation>
    </message>
</context>
<context>
    <name>OrvuCli</name>
    <message>
        <source>%1 (invitation)</source>
        <translation>%1（邀请）</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 及另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>添加任务</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Also draw the answer’s snippet into the PNG file</source>
        <translation>同时将回答的摘要卡片绘制到 PNG 文件中</translation>
    </message>
    <message>
        <source>Also show the answer as a desktop notification</source>
        <translation>同时以桌面通知显示回答</translation>
    </message>
    <message>
        <source>Also show the day’s sentence as a desktop notification (with the card’s buttons when Orvu is running)</source>
        <translation>同时以桌面通知显示当天的概述语句（Orvu 运行时附带卡片上的按钮）</translation>
    </message>
    <message>
        <source>Answer for this moment (ISO 8601 with a zone) instead of now</source>
        <translation>按此时刻（ISO 8601，带时区）而非当前时间作答</translation>
    </message>
    <message>
        <source>Asked Orvu to show its window.</source>
        <translation>已请求 Orvu 显示其窗口。</translation>
    </message>
    <message>
        <source>Asked Orvu to show the event.</source>
        <translation>已请求 Orvu 显示该事件。</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>创建日历事件</translation>
    </message>
    <message>
        <source>Creates an event in Orvu, with guests, a repeat rule or a place</source>
        <translation>在 Orvu 中创建事件，可带邀请对象、重复规则或地点</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>删除事件</translation>
    </message>
    <message>
        <source>Draw the PNG at N pixels a point (1 to 4; 1 when absent)</source>
        <translation>以每点 N 像素绘制 PNG（1 到 4；省略时为 1）</translation>
    </message>
    <message>
        <source>Draw the PNG in dark colours</source>
        <translation>以深色绘制 PNG</translation>
    </message>
    <message>
        <source>Draw the snippet’s buttons in the PNG</source>
        <translation>在 PNG 中绘制摘要卡片的按钮</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>今天到期</translation>
    </message>
    <message>
        <source>End the options</source>
        <translation>结束选项</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed (also when Orvu is not running), 2 bad usage.</source>
        <translation>退出状态：0 成功，1 失败（Orvu 未运行时亦然），2 用法错误。</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Free Time</source>
        <translation>空闲时间</translation>
    </message>
    <message>
        <source>Go ahead without asking</source>
        <translation>不询问，直接执行</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>加入会议</translation>
    </message>
    <message>
        <source>List your calendars (from what Orvu last saved; works with Orvu closed)</source>
        <translation>列出您的日历（依据 Orvu 最后保存的数据；Orvu 关闭时也可用）</translation>
    </message>
    <message>
        <source>No event matches ‘%1’.</source>
        <translation>没有与“%1”匹配的事件。</translation>
    </message>
    <message numerus="yes">
        <source>No saved events have the ids %1.</source>
        <translation>
            <numerusform>没有 ID 为 %1 的已保存事件。</numerusform>
        </translation>
    </message>
    <message>
        <source>No upcoming events.</source>
        <translation>没有即将开始的事件。</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>未做任何更改。</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>打开事件</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>打开 Orvu</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Orvu did not answer in time.</source>
        <translation>Orvu 未及时响应。</translation>
    </message>
    <message>
        <source>Orvu gave an answer this orvu-cli cannot read.</source>
        <translation>Orvu 返回了此 orvu-cli 无法读取的回答。</translation>
    </message>
    <message>
        <source>Orvu is not running.</source>
        <translation>Orvu 未在运行。</translation>
    </message>
    <message>
        <source>Print results as JSON, failures as a JSON error object</source>
        <translation>以 JSON 输出结果，以 JSON 错误对象输出失败</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>快速添加</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>答复事件</translation>
    </message>
    <message>
        <source>Schedule Event</source>
        <translation>安排事件</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>显示我的空闲时间</translation>
    </message>
    <message>
        <source>Show the free slots of the coming days</source>
        <translation>显示未来几天的空闲时段</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>显示版本</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>显示此帮助</translation>
    </message>
    <message>
        <source>Show this help; COMMAND --help shows a command&apos;s</source>
        <translation>显示此帮助；COMMAND --help 显示某个命令的帮助</translation>
    </message>
    <message>
        <source>Show today’s events (from what Orvu last saved; works with Orvu closed)</source>
        <translation>显示今天的事件（依据 Orvu 最后保存的数据；Orvu 关闭时也可用）</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>开始专注</translation>
    </message>
    <message>
        <source>Start a focus session on the pomodoro timer</source>
        <translation>在番茄钟上开始一段专注</translation>
    </message>
    <message>
        <source>Stop Focus</source>
        <translation>停止专注</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>任务列表</translation>
    </message>
    <message>
        <source>The answer could not be shown as a notification.</source>
        <translation>无法以通知显示回答。</translation>
    </message>
    <message>
        <source>The picture could not be written to ‘%1’ (%2).</source>
        <translation>无法将图片写入“%1”（%2）。</translation>
    </message>
    <message>
        <source>This answer has no snippet this orvu-cli can draw.</source>
        <translation>此回答没有此 orvu-cli 能绘制的摘要卡片。</translation>
    </message>
    <message>
        <source>This answer has no snippet to draw.</source>
        <translation>此回答没有可绘制的摘要卡片。</translation>
    </message>
    <message>
        <source>This orvu-cli cannot draw pictures.</source>
        <translation>此 orvu-cli 无法绘制图片。</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>即将开始的事件</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>end after N events</source>
        <translation>在 N 次后结束</translation>
    </message>
    <message>
        <source>end on this day</source>
        <translation>在此日期结束</translation>
    </message>
    <message>
        <source>events takes --search or ids, not both</source>
        <translation>events 只能使用 --search 或 ID 之一，不能同时使用</translation>
    </message>
    <message>
        <source>every N days, weeks, months or years</source>
        <translation>每 N 天、周、月或年</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未指定命令</translation>
    </message>
    <message>
        <source>repeat the event</source>
        <translation>重复此事件</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>同 %1</translation>
    </message>
    <message>
        <source>the weekdays a weekly event falls on</source>
        <translation>每周事件所在的星期几</translation>
    </message>
    <message>
        <source>unknown command ‘%1’</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>unknown option ‘%1’</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>where the event takes place</source>
        <translation>事件的举行地点</translation>
    </message>
</context>
<context>
    <name>OrvuCore</name>
    <message>
        <source>%1 asked for your account&apos;s sign-in again. Sign in and try again.</source>
        <translation>%1 要求重新登录您的账户。请登录后再试。</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find it. It may have been deleted elsewhere.</source>
        <translation>%1 找不到该项目。它可能已在别处被删除。</translation>
    </message>
    <message>
        <source>%1 didn&apos;t accept the change.</source>
        <translation>%1 未接受此更改。</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time. Try again in a moment.</source>
        <translation>%1 未及时响应。请稍后再试。</translation>
    </message>
    <message>
        <source>%1 is getting too many requests. Try again in a few minutes.</source>
        <translation>%1 收到的请求过多。请过几分钟再试。</translation>
    </message>
    <message>
        <source>%1 is having trouble right now. Try again later.</source>
        <translation>%1 目前出现问题。请稍后再试。</translation>
    </message>
    <message>
        <source>%1 refused the change: your account may not have permission for it.</source>
        <translation>%1 拒绝了此更改：您的账户可能没有相应权限。</translation>
    </message>
    <message>
        <source>%1&apos;s answer couldn&apos;t be read. Try again later.</source>
        <translation>无法读取 %1 的响应。请稍后再试。</translation>
    </message>
    <message>
        <source>%lld no</source>
        <translation>%lld 人不参加</translation>
    </message>
    <message>
        <source>%lld yes</source>
        <translation>%lld 人参加</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld 小时</translation>
    </message>
    <message>
        <source>%lldh %lldm before</source>
        <translation>提前 %lld 小时 %lld 分钟</translation>
    </message>
    <message>
        <source>%lldh %lldmin</source>
        <translation>%lld 小时 %lld 分钟</translation>
    </message>
    <message>
        <source>%lldmin</source>
        <translation>%lld 分钟</translation>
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
            <numerusform>提前 %n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n 位邀请对象</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours before</source>
        <translation>
            <numerusform>提前 %n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min before</source>
        <translation>
            <numerusform>提前 %n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>提前 %n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>%n 个席位</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>提前 1 天</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>提前 1 小时</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>提前 1 分钟</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>提前 1 周</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>提前 2 天</translation>
    </message>
    <message>
        <source>2 hours before</source>
        <translation>提前 2 小时</translation>
    </message>
    <message>
        <source>A newer version of Orvu wrote your calendar data. Update Orvu to open it.</source>
        <translation>日历数据是由较新版本的 Orvu 写入的。请更新 Orvu 后再打开。</translation>
    </message>
    <message>
        <source>API error (%lld): %@</source>
        <translation>API 错误（%lld）：%@</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Another program is using your calendar data. Close it and try again.</source>
        <translation>另一个程序正在使用日历数据。请关闭该程序后再试。</translation>
    </message>
    <message>
        <source>At time of event</source>
        <translation>事件开始时</translation>
    </message>
    <message>
        <source>Authentication failed: %@</source>
        <translation>身份验证失败：%@</translation>
    </message>
    <message>
        <source>Awaiting</source>
        <translation>等待答复</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>香蕉黄</translation>
    </message>
    <message>
        <source>Basil</source>
        <translation>罗勒绿</translation>
    </message>
    <message>
        <source>Blueberry</source>
        <translation>蓝莓色</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>日历颜色</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>请检查您的互联网连接，然后重试。</translation>
    </message>
    <message>
        <source>Data error: %@</source>
        <translation>数据错误：%@</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>火烈鸟粉</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>专注时间</translation>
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
        <translation>家</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>It was changed elsewhere meanwhile. Try again after the next sync.</source>
        <translation>该项目在此期间已在别处被更改。请在下次同步后再试。</translation>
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
        <translation>分钟</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>网络错误：%@</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>办公室</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t reach %1. Check your internet connection and try again.</source>
        <translation>Orvu 无法连接到 %1。请检查您的互联网连接，然后再试。</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t send this change to %1. Try again after the next sync.</source>
        <translation>Orvu 无法将此更改发送到 %1。请在下次同步后再试。</translation>
    </message>
    <message>
        <source>Orvu couldn’t bring your calendar data up to date for this version. Try again.</source>
        <translation>Orvu 无法将日历数据更新到此版本。请再试一次。</translation>
    </message>
    <message>
        <source>Orvu didn&apos;t send it, as the server set for Google may not receive this account&apos;s sign-in.</source>
        <translation>Orvu 未发送该请求，因为为 Google 设置的服务器不得接收此账户的登录信息。</translation>
    </message>
    <message>
        <source>Orvu isn’t allowed to use the file that holds your calendar data. Check the permissions of your data folder and try again.</source>
        <translation>Orvu 无权使用存放日历数据的文件。请检查数据文件夹的权限后再试。</translation>
    </message>
    <message>
        <source>Out of office</source>
        <translation>不在办公室</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>孔雀蓝</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>请重新登录。</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>鼠尾草绿</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>出错了。请重试。</translation>
    </message>
    <message>
        <source>Sync failed: %@</source>
        <translation>同步失败：%@</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>橘黄</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation>磁盘已满。请释放一些空间后再试。</translation>
    </message>
    <message>
        <source>The file that holds your calendar data is damaged.</source>
        <translation>存放日历数据的文件已损坏。</translation>
    </message>
    <message>
        <source>The keyring kept this account’s sign-in. Unlock it and try again.</source>
        <translation>密钥环保留了此账户的登录信息。请解锁后重试。</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>番茄红</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>Too many requests. Please try again later.</source>
        <translation>请求过多。请稍后再试。</translation>
    </message>
    <message>
        <source>Try refreshing manually.</source>
        <translation>请尝试手动刷新。</translation>
    </message>
    <message>
        <source>Unknown error: %@</source>
        <translation>未知错误：%@</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>视频通话</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>工作地点</translation>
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
        <translation>我的空闲时间（%1）：</translation>
    </message>
    <message>
        <source>Rate limit exceeded. Try again later.</source>
        <translation>已超出请求频率限制。请稍后再试。</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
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
        <translation>更早的 %1 个</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2. Next is %3 at %4.</source>
        <translation>%1，%2。下一个是 %4 的 %3。</translation>
    </message>
    <message>
        <source>%1, %2. You&apos;re in %3 until %4.</source>
        <translation>%1，%2。您正在参加 %3，直到 %4。</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n 个日历</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n 个事件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events today</source>
        <translation>
            <numerusform>今天有 %n 个事件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>剩余 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slots</source>
        <translation>
            <numerusform>%n 个空档</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks due today</source>
        <translation>
            <numerusform>今天有 %n 个任务到期</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>另外 %1 个</translation>
    </message>
    <message>
        <source>Added to Orvu: %1</source>
        <translation>已添加到 Orvu：%1</translation>
    </message>
    <message>
        <source>An enabled calendar belongs to an account that is no longer connected. Open Orvu and reconnect it.</source>
        <translation>已启用的日历所属的账户已不再连接。请打开 Orvu 重新连接。</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>于 %1</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Open Orvu and reconnect %2 or turn this calendar off.</source>
        <translation>无法访问 %1。请打开 Orvu 重新连接 %2，或关闭此日历。</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability: %1</source>
        <translation>无法获取空闲情况：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch complete availability.</source>
        <translation>无法获取完整的空闲情况。</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Open Orvu and reconnect this Google account.</source>
        <translation>无法包含 %1。请打开 Orvu 重新连接此 Google 账户。</translation>
    </message>
    <message>
        <source>Couldn’t fetch availability.</source>
        <translation>无法获取空闲情况。</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>今天到此为止</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Focus is already running.</source>
        <translation>专注已在进行中。</translation>
    </message>
    <message>
        <source>Focus is paused.</source>
        <translation>专注已暂停。</translation>
    </message>
    <message>
        <source>Focus started</source>
        <translation>专注已开始</translation>
    </message>
    <message numerus="yes">
        <source>Focus started for %n minutes.</source>
        <translation>
            <numerusform>已开始 %n 分钟的专注。</numerusform>
        </translation>
    </message>
    <message>
        <source>Focus until %1</source>
        <translation>专注到 %1</translation>
    </message>
    <message>
        <source>Free day</source>
        <translation>空闲日</translation>
    </message>
    <message>
        <source>Free for the rest of the day</source>
        <translation>今天余下时间都空闲</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>%1后</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Next free slot: %1, %2 to %3.</source>
        <translation>下一个空闲时段：%1，%2 至 %3。</translation>
    </message>
    <message numerus="yes">
        <source>No %1-minute slots found in the next %n days.</source>
        <translation>
            <numerusform>未来 %n 天内没有找到 %1 分钟的空档。</numerusform>
        </translation>
    </message>
    <message>
        <source>No Google account connected. Open Orvu to sign in.</source>
        <translation>未连接 Google 账户。请打开 Orvu 登录。</translation>
    </message>
    <message>
        <source>No matching free slots found.</source>
        <translation>找不到匹配的空闲时段。</translation>
    </message>
    <message>
        <source>No timed events today</source>
        <translation>今天没有非全天事件</translation>
    </message>
    <message>
        <source>No visible calendars found. Open Orvu to pick which calendars to include.</source>
        <translation>找不到可见的日历。请打开 Orvu 选择要包含的日历。</translation>
    </message>
    <message>
        <source>Nothing on your calendar today.</source>
        <translation>今天日历上没有安排。</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>One event today: %1 at %2.</source>
        <translation>今天有一个事件：%2 的 %1。</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>打开 Orvu</translation>
    </message>
    <message>
        <source>Open Orvu once to start Focus.</source>
        <translation>请先打开一次 Orvu，以开始专注。</translation>
    </message>
    <message>
        <source>Open Orvu to sign in first.</source>
        <translation>请先打开 Orvu 登录。</translation>
    </message>
    <message>
        <source>Open in Orvu</source>
        <translation>在 Orvu 中打开</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu 无法保存事件。</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu 没有可添加此内容的可写日历。</translation>
    </message>
    <message>
        <source>Orvu hasn&apos;t loaded your calendar yet. Open it once to sync.</source>
        <translation>Orvu 尚未加载您的日历。请打开一次以进行同步。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>主日历</translation>
    </message>
    <message>
        <source>Reconnect the calendar&apos;s Google account in Orvu.</source>
        <translation>请在 Orvu 中重新连接该日历的 Google 账户。</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>开始专注</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>That&apos;s all for today.</source>
        <translation>今天就这些了。</translation>
    </message>
    <message>
        <source>That&apos;s all for today. Tomorrow starts at %1 with %2.</source>
        <translation>今天就这些了。明天 %1 开始，首先是 %2。</translation>
    </message>
    <message>
        <source>Tomorrow %1 · %2</source>
        <translation>明天 %1 · %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>更新于 %1</translation>
    </message>
    <message>
        <source>What&apos;s the event title?</source>
        <translation>事件标题是什么？</translation>
    </message>
    <message>
        <source>You have no timed events today.</source>
        <translation>您今天没有非全天事件。</translation>
    </message>
    <message>
        <source>You&apos;re in %1 until %2.</source>
        <translation>您正在参加 %1，直到 %2。</translation>
    </message>
    <message>
        <source>ends %1</source>
        <translation>%1 结束</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>自 %1 起</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>请求失败</translation>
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
        <translation>另一项数据操作正在进行中。</translation>
    </message>
    <message>
        <source>Calendar data is not ready yet.</source>
        <translation>日历数据尚未就绪。</translation>
    </message>
    <message>
        <source>Connect a calendar account before running this operation.</source>
        <translation>请先连接日历账户，再执行此操作。</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>请连接互联网后再试。</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t finish the sync on this computer.</source>
        <translation>Orvu 无法在此计算机上完成同步。</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu 无法在此计算机上保存更改。</translation>
    </message>
    <message>
        <source>Some calendars could not be refreshed (%1).</source>
        <translation>部分日历无法刷新（%1）。</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>出错了。请重试。</translation>
    </message>
</context>
<context>
    <name>OrvuUI</name>
    <message>
        <source>%lld min left</source>
        <translation>剩余 %lld 分钟</translation>
    </message>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>另外 %n 个全天事件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more tasks</source>
        <translation>
            <numerusform>另外 %n 个任务</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>（无标题）</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>舒适</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>紧凑</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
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
        <translation>专注</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>专注时间</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>家</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>超大</translation>
    </message>
    <message numerus="yes">
        <source>I&apos;m running ~%n minutes late.</source>
        <translation>
            <numerusform>我将迟到约 %n 分钟。</numerusform>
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
        <translation>本地时区</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新建事件</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>办公室</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Paste Teams meeting link</source>
        <translation>粘贴 Teams 会议链接</translation>
    </message>
    <message>
        <source>Paste Zoom meeting link</source>
        <translation>粘贴 Zoom 会议链接</translation>
    </message>
    <message>
        <source>Paste meeting link</source>
        <translation>粘贴会议链接</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>System Font</source>
        <translation>系统字体</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Written by the language model on this computer</source>
        <translation>由此计算机上的语言模型生成</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>free</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>location</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>可能</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>待答复</translation>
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
        <translation>高于平均值 %1%</translation>
    </message>
    <message>
        <source>%1% below average</source>
        <translation>低于平均值 %1%</translation>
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
        <translation>专注</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>目标 %1</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>下一个时段</translation>
    </message>
    <message>
        <source>Nothing planned</source>
        <translation>没有计划</translation>
    </message>
    <message>
        <source>On your average</source>
        <translation>与您的平均值持平</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>专注总计</translation>
    </message>
</context>
<context>
    <name>PomodoroMoreMenu</name>
    <message>
        <source>%1 min focus · %2 min break</source>
        <translation>专注 %1 分钟 · 休息 %2 分钟</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 分钟</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>暂时到此</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>结束时段</translation>
    </message>
    <message>
        <source>Focus Report…</source>
        <translation>专注报告…</translation>
    </message>
    <message>
        <source>I Got Distracted</source>
        <translation>我分心了</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>标记为完成</translation>
    </message>
    <message>
        <source>Show in Calendar</source>
        <translation>在日历中显示</translation>
    </message>
    <message>
        <source>Skip Phase</source>
        <translation>跳过阶段</translation>
    </message>
</context>
<context>
    <name>PomodoroNotificationAlerts</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 分钟</translation>
    </message>
    <message>
        <source>Break Over!</source>
        <translation>休息结束！</translation>
    </message>
    <message>
        <source>Focus Complete!</source>
        <translation>专注完成！</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>专注时段结束</translation>
    </message>
    <message>
        <source>Great work! Take a %1-minute break.</source>
        <translation>干得好！休息 %1 分钟吧。</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>标记为完成</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>下一个：%2 %1</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>开始休息</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>开始专注</translation>
    </message>
    <message numerus="yes">
        <source>Time to focus. %n minutes ahead.</source>
        <translation>
            <numerusform>该专注了。接下来 %n 分钟。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PomodoroReadyContext</name>
    <message>
        <source>%1 at %2 · %3 free</source>
        <translation>%2 %1 · 空闲 %3</translation>
    </message>
    <message>
        <source>Fits %1 min before %2</source>
        <translation>可在 %2 之前安排 %1 分钟</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>%1 之前空闲</translation>
    </message>
</context>
<context>
    <name>PomodoroTexts</name>
    <message>
        <source>+%1 min over</source>
        <translation>超时 +%1 分钟</translation>
    </message>
    <message>
        <source>&lt;1 min</source>
        <translation>&lt;1 分钟</translation>
    </message>
</context>
<context>
    <name>PomodoroWidgetModel</name>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>%1 of break left, ends at %2</source>
        <translation>休息还剩 %1，%2 结束</translation>
    </message>
    <message>
        <source>%1 of focus left, ends at %2</source>
        <translation>专注还剩 %1，%2 结束</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>超时 %1</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — 完成了吗？</translation>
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
            <numerusform>%n 小时前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n 分钟前</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to Focus</source>
        <translation>回到专注</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>休息结束</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>暂时到此</translation>
    </message>
    <message>
        <source>Ends at %1 — %2 next</source>
        <translation>%1 结束 — 接下来是 %2</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>专注完成</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>标记为完成</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>Now · paused</source>
        <translation>现在 · 已暂停</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>已暂停 · %1</translation>
    </message>
    <message>
        <source>Paused · block still ends at %1</source>
        <translation>已暂停 · 时段仍于 %1 结束</translation>
    </message>
    <message>
        <source>Paused, %1 of break left</source>
        <translation>已暂停，休息还剩 %1</translation>
    </message>
    <message>
        <source>Paused, %1 of focus left</source>
        <translation>已暂停，专注还剩 %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Ready to go back?</source>
        <translation>准备好回来了吗？</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>开始休息</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>开始专注</translation>
    </message>
    <message>
        <source>Until %1 · round %2 of %3</source>
        <translation>直到 %1 · 第 %2 轮，共 %3 轮</translation>
    </message>
    <message>
        <source>Until %1 · then %2-min break</source>
        <translation>直到 %1 · 然后休息 %2 分钟</translation>
    </message>
    <message>
        <source>Until %1 · then Focus %2 min</source>
        <translation>直到 %1 · 然后专注 %2 分钟</translation>
    </message>
    <message>
        <source>What next?</source>
        <translation>接下来做什么？</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>不允许</translation>
    </message>
    <message>
        <source>Orvu can suggest guests and show their photos from the address book you chose. The cards stay on this computer.</source>
        <translation>Orvu 可以根据您选择的通讯录推荐邀请对象并显示其照片。名片数据保留在此计算机上。</translation>
    </message>
    <message>
        <source>Use your address book?</source>
        <translation>使用您的通讯录？</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Searching…</source>
        <translation>正在搜索…</translation>
    </message>
</context>
<context>
    <name>QuickAddFactsEngine</name>
    <message>
        <source>Calendar: %1</source>
        <translation>日历：%1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>与 %1 重叠</translation>
    </message>
    <message>
        <source>Overlaps %1 +%2</source>
        <translation>与 %1 及另外 %2 个重叠</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
</context>
<context>
    <name>QuickAddService</name>
    <message>
        <source>Parse failed — press Ctrl+Shift+Return for the full editor</source>
        <translation>解析失败 — 按 Ctrl+Shift+Return 打开完整编辑器</translation>
    </message>
</context>
<context>
    <name>ResponsivenessReportWindow</name>
    <message>
        <source>Copy Report</source>
        <translation>复制报告</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>实验性</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>导出报告</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Orvu could not write the file. Check that the folder still exists and that you can save files there, then try again.</source>
        <translation>Orvu 无法写入文件。请检查该文件夹是否仍然存在、您能否在其中保存文件，然后重试。</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>纯文本 (*.txt)</translation>
    </message>
    <message>
        <source>Responsiveness recording</source>
        <translation>响应性记录</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>The report could not be saved</source>
        <translation>无法保存报告</translation>
    </message>
    <message>
        <source>Week renderer:</source>
        <translation>周视图渲染器：</translation>
    </message>
</context>
<context>
    <name>RightSidebar</name>
    <message>
        <source>Agenda</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Customize in Settings…</source>
        <translation>在设置中自定义…</translation>
    </message>
    <message>
        <source>Drag to give one widget more room</source>
        <translation>拖动以给某个小部件更多空间</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to even them out</source>
        <translation>拖动以调整大小 · 双击以均分</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Hide Widget</source>
        <translation>隐藏小部件</translation>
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
        <translation>移动小部件</translation>
    </message>
    <message>
        <source>No widgets enabled</source>
        <translation>未启用任何小部件</translation>
    </message>
    <message>
        <source>Resize widgets</source>
        <translation>调整小部件大小</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>This widget is already at the bottom.</source>
        <translation>此小部件已在最底部。</translation>
    </message>
    <message>
        <source>This widget is already at the top.</source>
        <translation>此小部件已在最顶部。</translation>
    </message>
</context>
<context>
    <name>SearchPaneView</name>
    <message>
        <source>Searched from %1 to %2</source>
        <translation>已搜索 %1 至 %2</translation>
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
        <translation>（无标题）</translation>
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
        <translation>更早的 %1 个</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>另外 %1 个</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>专注时段</translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>视频通话</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>daily, %1 more</source>
        <translation>每天，还有 %1 次</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>every 2 weeks, %1 more</source>
        <translation>每 2 周，还有 %1 次</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>可能</translation>
    </message>
    <message>
        <source>monthly, %1 more</source>
        <translation>每月，还有 %1 次</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>待答复</translation>
    </message>
    <message>
        <source>weekly, %1 more</source>
        <translation>每周，还有 %1 次</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Accounts</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Alerts for events, invitations and the time to leave.</source>
        <translation>事件、邀请和出发时间的提醒。</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Focus sessions, breaks and the desktop&apos;s focus mode.</source>
        <translation>专注、休息以及桌面的专注模式。</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Which calendars Orvu shows and how new events start.</source>
        <translation>Orvu 显示哪些日历以及新事件的默认设置。</translation>
    </message>
    <message>
        <source>Your task lists and how tasks show in the calendar.</source>
        <translation>您的任务列表以及任务在日历中的显示方式。</translation>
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
        <translation>连接 Google Calendar</translation>
    </message>
    <message>
        <source>Connected calendars will appear here.</source>
        <translation>已连接的日历将显示在此处。</translation>
    </message>
    <message>
        <source>Could Not Connect Google Calendar</source>
        <translation>无法连接 Google Calendar</translation>
    </message>
    <message>
        <source>Finish signing in to Google in your browser. Orvu continues here once you are done.</source>
        <translation>请在浏览器中完成 Google 登录。完成后 Orvu 会在此继续。</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>未连接 Google 账户</translation>
    </message>
    <message>
        <source>Waiting for sign-in…</source>
        <translation>正在等待登录…</translation>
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
        <translation>（无标题）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>更改时间…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>删除任务</translation>
    </message>
    <message>
        <source>Demo mode shows made-up tasks: they can’t be opened in Google Tasks.</source>
        <translation>演示模式显示的是虚构任务：无法在 Google Tasks 中打开。</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>专注时段</translation>
    </message>
    <message>
        <source>Google hasn’t given this task a page in Google Tasks yet.</source>
        <translation>Google 尚未在 Google Tasks 中为此任务提供页面。</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>标记为完成</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>标记为未完成</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>标记为已完成</translation>
    </message>
    <message>
        <source>Move Task</source>
        <translation>移动任务</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>打开时段</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>打开任务</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>在 Google Tasks 中打开</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>移除时段</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>移除时间</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>设置时间…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Task time</source>
        <translation>任务时间</translation>
    </message>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>无法保存“%1”的时间。</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>此时间保存在 Orvu 中。Google Tasks 只存储日期。</translation>
    </message>
    <message>
        <source>This time stays in Orvu. Google Tasks stores only the date, so the task still shows as all-day everywhere else.</source>
        <translation>此时间仅保存在 Orvu 中。Google Tasks 只存储日期，因此该任务在其他地方仍显示为全天。</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>“%1”无法保存，因此未向 Google 发送任何内容。</translation>
    </message>
</context>
<context>
    <name>TaskEditor</name>
    <message>
        <source>%1 could not be sent to Google. Orvu keeps trying.</source>
        <translation>无法将 %1 发送到 Google。Orvu 会继续尝试。</translation>
    </message>
    <message>
        <source>A task change</source>
        <translation>任务更改</translation>
    </message>
</context>
<context>
    <name>TaskInspector</name>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>无法保存“%1”的时间。</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>“%1”无法保存，因此未向 Google 发送任何内容。</translation>
    </message>
</context>
<context>
    <name>TaskTitleControls</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>%1 more</source>
        <translation>另外 %1 个</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <translation>
            <numerusform>%n 个今天到期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to catch up</source>
        <translation>
            <numerusform>%n 个待补</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>添加任务</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Catch up</source>
        <translation>待补</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>更改时间…</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the task.</source>
        <translation>无法添加任务。</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>删除任务</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>删除此任务？</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Focus block </source>
        <translation>专注时段 </translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>专注于此任务</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>标记为完成</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>标记为未完成</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>标记为已完成</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>移动…</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>无日期</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>没有到期任务</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>打开时段</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>在 Google Tasks 中打开</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>安排…</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>设置时间…</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>立即开始</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>停止专注时段</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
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
        <translation>暂时无法读取您的任务。Orvu 稍后会重试。</translation>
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
        <translation>前往 %2 需 %1 分钟 — %3</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>该出发了</translation>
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
        <translation>创建事件</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>删除事件</translation>
    </message>
    <message>
        <source>Delete Recurring Event</source>
        <translation>删除重复事件</translation>
    </message>
    <message>
        <source>Delete This and Following</source>
        <translation>删除此事件及后续事件</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>编辑事件</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>编辑任务</translation>
    </message>
    <message>
        <source>Edit This and Following</source>
        <translation>编辑此事件及后续事件</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>移动事件</translation>
    </message>
</context>
<context>
    <name>UpcomingNotifications</name>
    <message>
        <source>%1 and %2 overlap at %3</source>
        <translation>%1 与 %2 在 %3 时间重叠</translation>
    </message>
    <message>
        <source>All-day event</source>
        <translation>全天事件</translation>
    </message>
    <message>
        <source>Ending in %1 min</source>
        <translation>%1 分钟后结束</translation>
    </message>
    <message>
        <source>Ending in %1 min — Next: %2 at %3</source>
        <translation>%1 分钟后结束 — 下一个：%3 的 %2</translation>
    </message>
    <message>
        <source>Schedule Conflict</source>
        <translation>日程冲突</translation>
    </message>
    <message>
        <source>Starting in 1 minute — %1</source>
        <translation>1 分钟后开始 — %1</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>视频通话</translation>
    </message>
</context>
<context>
    <name>WidgetAgenda</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>另外 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>No Events Today</source>
        <translation>今天没有事件</translation>
    </message>
    <message>
        <source>No Events Tomorrow</source>
        <translation>明天没有事件</translation>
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
        <translation>月历，下方显示即将开始的事件。</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>专注报告</translation>
    </message>
    <message>
        <source>Month + Agenda</source>
        <translation>月 + 日程</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>今天和明天的事件一目了然。</translation>
    </message>
    <message>
        <source>Today&apos;s focus time, your goal and the next Focus block.</source>
        <translation>今天的专注时间、您的目标以及下一个专注时段。</translation>
    </message>
    <message>
        <source>Your focus time this week or today at a glance.</source>
        <translation>一眼看清本周或今天的专注时间。</translation>
    </message>
</context>
<context>
    <name>WidgetSnapshotUnavailableView</name>
    <message>
        <source>Open Orvu once to load your calendar.</source>
        <translation>请先打开一次 Orvu，以加载您的日历。</translation>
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
        <translation>视频通话</translation>
    </message>
</context>
<context>
    <name>orvu::AboutWindow</name>
    <message>
        <source>A calendar that helps you plan, focus and finish.</source>
        <translation>帮您计划、专注和完成的日历。</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>关于 Orvu</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>构建</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
</context>
<context>
    <name>orvu::AccountAliasesSection</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Invitations sent to these addresses are treated as yours.</source>
        <translation>发送到这些地址的邀请会被视为发给您的。</translation>
    </message>
    <message>
        <source>Other email addresses for %1</source>
        <translation>%1 的其他电子邮件地址</translation>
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
        <translation>无法移除演示账户</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>Grant the new Google permissions this account is missing</source>
        <translation>授予此账户缺少的新 Google 权限</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>重新连接</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>移除账户</translation>
    </message>
    <message>
        <source>Removing account</source>
        <translation>正在移除账户</translation>
    </message>
    <message>
        <source>Rename account</source>
        <translation>重命名账户</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>保存名称</translation>
    </message>
</context>
<context>
    <name>orvu::AccountsSettingsTab</name>
    <message>
        <source>Account Removed</source>
        <translation>账户已移除</translation>
    </message>
    <message>
        <source>Account and data deleted</source>
        <translation>账户和数据已删除</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>添加账户</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Connect a Google account first.</source>
        <translation>请先连接 Google 账户。</translation>
    </message>
    <message>
        <source>Couldn’t Delete Account and Data</source>
        <translation>无法删除账户和数据</translation>
    </message>
    <message>
        <source>Couldn’t Remove Account</source>
        <translation>无法移除账户</translation>
    </message>
    <message>
        <source>Delete Account and Data</source>
        <translation>删除账户和数据</translation>
    </message>
    <message>
        <source>Delete Account and Data…</source>
        <translation>删除账户和数据…</translation>
    </message>
    <message>
        <source>Delete account and data?</source>
        <translation>删除账户和数据？</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: no account can be added.</source>
        <translation>演示模式显示的是虚构账户：无法添加账户。</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: there is nothing to delete.</source>
        <translation>演示模式显示的是虚构账户：没有可删除的内容。</translation>
    </message>
    <message>
        <source>Google Accounts</source>
        <translation>Google 账户</translation>
    </message>
    <message>
        <source>Google sign-in isn’t set up yet: add your own Google client below.</source>
        <translation>尚未设置 Google 登录：请在下方添加您自己的 Google 客户端。</translation>
    </message>
    <message>
        <source>Microsoft Teams</source>
        <translation>Microsoft Teams</translation>
    </message>
    <message>
        <source>No accounts connected</source>
        <translation>没有已连接的账户</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Orvu connects directly to Google Calendar, Zoom, and Microsoft Graph APIs. Your credentials are stored securely in your keyring.</source>
        <translation>Orvu 直接连接 Google Calendar、Zoom 和 Microsoft Graph API。您的凭据安全地存储在密钥环中。</translation>
    </message>
    <message>
        <source>Orvu signed out of all accounts and deleted the calendar data stored on this computer.</source>
        <translation>Orvu 已注销所有账户，并删除了存储在此计算机上的日历数据。</translation>
    </message>
    <message>
        <source>Orvu will sign out %1 and remove its local calendar data from this computer. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu 将注销 %1，并从此计算机移除其本地日历数据。不会从 Google Calendar 中删除任何内容。</translation>
    </message>
    <message>
        <source>Orvu will sign out all connected accounts, revoke its access to your Google accounts, and delete all calendar data stored on this computer. Unsynced changes will be discarded. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu 将注销所有已连接的账户，撤销其对您 Google 账户的访问权限，并删除存储在此计算机上的所有日历数据。未同步的更改将被丢弃。不会从 Google Calendar 中删除任何内容。</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>移除账户</translation>
    </message>
    <message>
        <source>Remove account?</source>
        <translation>移除账户？</translation>
    </message>
    <message>
        <source>Request deletion of data stored on our servers</source>
        <translation>请求删除存储在我们服务器上的数据</translation>
    </message>
    <message>
        <source>Your Own Google Client</source>
        <translation>您自己的 Google 客户端</translation>
    </message>
    <message>
        <source>Zoom Meetings</source>
        <translation>Zoom 会议</translation>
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
        <translation>添加时区</translation>
    </message>
    <message>
        <source>Move time zone down</source>
        <translation>下移时区</translation>
    </message>
    <message>
        <source>Move time zone up</source>
        <translation>上移时区</translation>
    </message>
    <message>
        <source>Remove time zone</source>
        <translation>移除时区</translation>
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
        <translation>显示事件详细信息</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaCollapsedLayout</name>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>安排一个专注时段</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaConfigurationDialog</name>
    <message>
        <source>Calendars</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Configure Agenda</source>
        <translation>配置日程</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>日期范围</translation>
    </message>
    <message>
        <source>Open Orvu once to list your calendars here.</source>
        <translation>请先打开一次 Orvu，以便在此列出您的日历。</translation>
    </message>
    <message>
        <source>Show All-Day Events</source>
        <translation>显示全天事件</translation>
    </message>
    <message>
        <source>Unavailable calendar</source>
        <translation>不可用的日历</translation>
    </message>
    <message>
        <source>With none checked, the widget shows every calendar.</source>
        <translation>如果未勾选任何项，小部件将显示所有日历。</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventInteraction</name>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventRow</name>
    <message>
        <source>Shows the event details</source>
        <translation>显示事件详细信息</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaGapRow</name>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>安排一个专注时段</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaLargeLayout</name>
    <message>
        <source>Agenda</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>没有安排</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMediumLayout</name>
    <message>
        <source>Agenda</source>
        <translation>日程</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMoreRow</name>
    <message>
        <source>Open in Day view</source>
        <translation>在日视图中打开</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaPrimaryCard</name>
    <message>
        <source>Focus session</source>
        <translation>专注</translation>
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
        <translation>没有事件</translation>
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
        <translation>经典</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>现代</translation>
    </message>
</context>
<context>
    <name>orvu::AppNotifications</name>
    <message>
        <source>Orvu may not use your location, so it can&apos;t tell you when to leave for your events. You can allow location access for Orvu in your system&apos;s privacy settings.</source>
        <translation>Orvu 无法使用您的位置，因此无法告诉您何时该出发前往事件。您可以在系统的隐私设置中允许 Orvu 访问位置。</translation>
    </message>
    <message>
        <source>Travel time is unavailable</source>
        <translation>路程时间不可用</translation>
    </message>
</context>
<context>
    <name>orvu::AttendeeAvatarStack</name>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n 位邀请对象</numerusform>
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
        <translation>此安装未设置 Microsoft。</translation>
    </message>
    <message>
        <source>Zoom is not set up in this installation.</source>
        <translation>此安装未设置 Zoom。</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilityPopover</name>
    <message>
        <source>Add a guest to see availability.</source>
        <translation>添加邀请对象以查看其空闲时间。</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>空闲情况</translation>
    </message>
    <message>
        <source>Availability can&apos;t be checked without a connected account.</source>
        <translation>没有已连接的账户，无法查看空闲情况。</translation>
    </message>
    <message>
        <source>Couldn&apos;t work out the day to check.</source>
        <translation>无法确定要检查的日期。</translation>
    </message>
    <message>
        <source>Everyone required is free</source>
        <translation>所有必需参与者都有空</translation>
    </message>
    <message>
        <source>Grey lanes mean this person&apos;s calendar isn&apos;t visible to you.</source>
        <translation>灰色条表示您无法查看此人的日历。</translation>
    </message>
    <message>
        <source>Loading availability…</source>
        <translation>正在加载空闲情况…</translation>
    </message>
    <message>
        <source>No time works for everyone in working hours today.</source>
        <translation>今天工作时间内没有所有人都合适的时间。</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>建议的时间</translation>
    </message>
    <message>
        <source>You</source>
        <translation>您</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>optional guests busy: </source>
        <translation>忙碌的可选邀请对象：</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilitySheet</name>
    <message>
        <source>%1 hr</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 hr, %2 min</source>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Couldn&apos;t polish — showing raw list</source>
        <translation>无法润色 — 显示原始列表</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>正在获取…</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>Generate availability</source>
        <translation>生成空闲时间</translation>
    </message>
    <message>
        <source>Generate free time slots to share</source>
        <translation>生成可分享的空闲时段</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>时间段</translation>
    </message>
    <message>
        <source>Minimum slot</source>
        <translation>最短空档</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>未连接 Google 账户</translation>
    </message>
    <message>
        <source>No free slots found in the selected range.</source>
        <translation>在所选范围内找不到空闲时段。</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>润色</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>润色后</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>正在润色…</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Share Availability</source>
        <translation>分享空闲时间</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>✓ Copied!</source>
        <translation>✓ 已复制！</translation>
    </message>
</context>
<context>
    <name>orvu::BlockEventSheet</name>
    <message>
        <source>Block event on &quot;%1&quot;</source>
        <translation>在“%1”上占位</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Include details</source>
        <translation>包含详细信息</translation>
    </message>
    <message>
        <source>Show as busy</source>
        <translation>显示为忙碌</translation>
    </message>
    <message>
        <source>You can choose to show only &quot;Busy&quot; or include all event details for others to see.</source>
        <translation>您可以选择只显示“忙碌”，或包含全部事件详细信息供他人查看。</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarLabDrawingView</name>
    <message>
        <source>+%1 more</source>
        <translation>另外 %1 个</translation>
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
        <translation>日程</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Allow alerts for %1</source>
        <translation>允许 %1 的提醒</translation>
    </message>
    <message>
        <source>Allow event alerts from this calendar.</source>
        <translation>允许此日历的事件提醒。</translation>
    </message>
    <message>
        <source>Show %1 in the agenda</source>
        <translation>在日程中显示 %1</translation>
    </message>
    <message>
        <source>Show %1 in the tray</source>
        <translation>在托盘中显示 %1</translation>
    </message>
    <message>
        <source>Show events from this calendar in the sidebar agenda.</source>
        <translation>在侧边栏日程中显示此日历的事件。</translation>
    </message>
    <message>
        <source>Show events from this calendar in the tray.</source>
        <translation>在托盘中显示此日历的事件。</translation>
    </message>
    <message>
        <source>Sync %1 in Orvu</source>
        <translation>在 Orvu 中同步 %1</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>托盘</translation>
    </message>
    <message>
        <source>Turn on Sync in Orvu to change this setting.</source>
        <translation>请在 Orvu 中开启同步以更改此设置。</translation>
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
        <translation>%1 项更改等待发送到 Google</translation>
    </message>
    <message>
        <source>1 change waits for Google</source>
        <translation>1 项更改等待发送到 Google</translation>
    </message>
    <message>
        <source>Loading history...</source>
        <translation>正在加载历史记录…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>同步失败</translation>
    </message>
    <message>
        <source>Tap to dismiss</source>
        <translation>点按以关闭</translation>
    </message>
    <message>
        <source>Your changes are kept on this computer and go to Google when it can be reached.</source>
        <translation>您的更改保存在此计算机上，可以连接到 Google 时即会发送。</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsModel</name>
    <message>
        <source>Couldn’t read settings from Google. The account may need to grant Orvu permission again.</source>
        <translation>无法从 Google 读取设置。该账户可能需要再次授予 Orvu 权限。</translation>
    </message>
    <message>
        <source>Google Calendar is set to %1; this computer is on %2. Orvu follows this computer.</source>
        <translation>Google Calendar 设置为 %1；此计算机使用 %2。Orvu 以此计算机为准。</translation>
    </message>
    <message>
        <source>Your calendars could not be read just now. Orvu will try again.</source>
        <translation>暂时无法读取您的日历。Orvu 稍后会重试。</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsTab</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>12-hour (AM/PM)</source>
        <translation>12 小时制（上午/下午）</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 小时制</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 天</translation>
    </message>
    <message>
        <source>5 days (Mon–Fri)</source>
        <translation>5 天（周一至周五）</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 天</translation>
    </message>
    <message>
        <source>Add Google Meet to new events</source>
        <translation>为新事件添加 Google Meet</translation>
    </message>
    <message>
        <source>Calendar Defaults</source>
        <translation>日历默认设置</translation>
    </message>
    <message>
        <source>Calendar View</source>
        <translation>日历视图</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Default event duration</source>
        <translation>默认事件时长</translation>
    </message>
    <message>
        <source>Dim past events</source>
        <translation>淡化已过去的事件</translation>
    </message>
    <message>
        <source>Events you declined stay in the grid, dimmed and struck through.</source>
        <translation>您已拒绝的事件会保留在网格中，以淡色和删除线显示。</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>筛选：</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Hours shown at a time</source>
        <translation>一次显示的小时数</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Import settings from Google</source>
        <translation>从 Google 导入设置</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>正在导入</translation>
    </message>
    <message>
        <source>Invitations &amp; Declined</source>
        <translation>邀请与已拒绝</translation>
    </message>
    <message>
        <source>Keep timeline position when navigating</source>
        <translation>切换日期时保持时间轴位置</translation>
    </message>
    <message>
        <source>Manual zoom</source>
        <translation>手动缩放</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>New events created in</source>
        <translation>新事件创建于</translation>
    </message>
    <message>
        <source>No calendars synced yet</source>
        <translation>尚未同步任何日历</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>没有可编辑的日历</translation>
    </message>
    <message>
        <source>Pinching the calendar switches back to manual zoom.</source>
        <translation>在日历上捏合会切换回手动缩放。</translation>
    </message>
    <message>
        <source>Set calendar defaults, tune the calendar view, and choose where each calendar is used.</source>
        <translation>设置日历默认值、调整日历视图，并选择每个日历的用途。</translation>
    </message>
    <message>
        <source>Show declined events</source>
        <translation>显示已拒绝的事件</translation>
    </message>
    <message>
        <source>Show invitations awaiting a reply</source>
        <translation>显示等待答复的邀请</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>显示周数</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间轴</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>每周开始于</translation>
    </message>
    <message>
        <source>Week view days</source>
        <translation>周视图天数</translation>
    </message>
</context>
<context>
    <name>orvu::ContactSourceBadge</name>
    <message>
        <source>Contacts on this computer</source>
        <translation>此计算机上的联系人</translation>
    </message>
    <message>
        <source>Google Contacts</source>
        <translation>Google 通讯录</translation>
    </message>
</context>
<context>
    <name>orvu::CustomTimedAlertDialog</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>可选择事件前四周内的任意时间。</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>自定义提醒</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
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
        <translation>丢弃同步游标，并重新从 Google 获取每个日历。您的本地事件保持不变。</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>每 %n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetch the latest calendar and event changes.</source>
        <translation>获取最新的日历和事件更改。</translation>
    </message>
    <message>
        <source>Force Resync All Calendars</source>
        <translation>强制重新同步所有日历</translation>
    </message>
    <message>
        <source>Last action completed</source>
        <translation>上次操作已完成</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>上次成功同步</translation>
    </message>
    <message>
        <source>Live updates with a 30-minute fallback</source>
        <translation>实时更新，每 30 分钟兜底同步</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>尚未同步</translation>
    </message>
    <message>
        <source>Only the local copy of your events will be removed. Nothing will be deleted from Google Calendar. Your accounts, preferences, and declined invitations will remain. Orvu will then run a full sync and reschedule upcoming alerts.</source>
        <translation>只会移除您事件的本地副本，不会从 Google Calendar 中删除任何内容。您的账户、偏好设置和已拒绝的邀请将保留。之后 Orvu 会执行完整同步并重新安排即将到来的提醒。</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>打开…</translation>
    </message>
    <message>
        <source>Orvu will refresh the recent and upcoming events for calendars active in Orvu.</source>
        <translation>Orvu 将刷新在 Orvu 中启用的日历的近期和即将到来的事件。</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Rebuild Cache</source>
        <translation>重建缓存</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache</source>
        <translation>重建本地日历缓存</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache?</source>
        <translation>重建本地日历缓存？</translation>
    </message>
    <message>
        <source>Rebuilding Cache…</source>
        <translation>正在重建缓存…</translation>
    </message>
    <message>
        <source>Rebuilding…</source>
        <translation>正在重建…</translation>
    </message>
    <message>
        <source>Rebuild…</source>
        <translation>重建…</translation>
    </message>
    <message>
        <source>Refresh recent and upcoming events for calendars active in Orvu.</source>
        <translation>刷新在 Orvu 中启用的日历的近期和即将到来的事件。</translation>
    </message>
    <message>
        <source>Reload Event History</source>
        <translation>重新加载事件历史记录</translation>
    </message>
    <message>
        <source>Reload Event History?</source>
        <translation>重新加载事件历史记录？</translation>
    </message>
    <message>
        <source>Reload History</source>
        <translation>重新加载历史记录</translation>
    </message>
    <message>
        <source>Reloading History…</source>
        <translation>正在重新加载历史记录…</translation>
    </message>
    <message>
        <source>Reloading…</source>
        <translation>正在重新加载…</translation>
    </message>
    <message>
        <source>Reload…</source>
        <translation>重新加载…</translation>
    </message>
    <message>
        <source>Replace the local event copy and then perform a full sync.</source>
        <translation>替换本地事件副本，然后执行完整同步。</translation>
    </message>
    <message>
        <source>Resyncing All Calendars…</source>
        <translation>正在重新同步所有日历…</translation>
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
        <translation>查看同步掌握的每个日历的信息，并复制报告以获取支持。</translation>
    </message>
    <message>
        <source>Settings Sync</source>
        <translation>设置同步</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>同步诊断</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>Sync interval</source>
        <translation>同步间隔</translation>
    </message>
    <message>
        <source>Sync needs attention</source>
        <translation>同步需要处理</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>正在同步…</translation>
    </message>
    <message>
        <source>Update mode</source>
        <translation>更新方式</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>正在处理…</translation>
    </message>
</context>
<context>
    <name>orvu::DataMaintenanceController</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>另一项数据操作正在进行中。</translation>
    </message>
    <message>
        <source>Calendar data is still getting ready.</source>
        <translation>日历数据仍在准备中。</translation>
    </message>
    <message>
        <source>Connect a calendar account to use data operations.</source>
        <translation>连接日历账户以使用数据操作。</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>请连接互联网后再试。</translation>
    </message>
    <message>
        <source>Data operations are not available in demo mode.</source>
        <translation>演示模式下无法使用数据操作。</translation>
    </message>
    <message>
        <source>Finish onboarding before using data operations.</source>
        <translation>请先完成初始设置，再使用数据操作。</translation>
    </message>
    <message>
        <source>The data operation did not finish.</source>
        <translation>数据操作未完成。</translation>
    </message>
</context>
<context>
    <name>orvu::DateStepControls</name>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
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
        <translation>第 %1 周</translation>
    </message>
</context>
<context>
    <name>orvu::DeveloperMenuController</name>
    <message>
        <source>Diagnostics disabled</source>
        <translation>诊断已禁用</translation>
    </message>
    <message>
        <source>Diagnostics test crash starting</source>
        <translation>诊断测试崩溃即将开始</translation>
    </message>
    <message>
        <source>Diagnostics test hang completed; check %1</source>
        <translation>诊断测试卡死已完成；请查看 %1</translation>
    </message>
    <message>
        <source>Diagnostics test hang starting</source>
        <translation>诊断测试卡死即将开始</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAlertsSection</name>
    <message>
        <source>Add alert</source>
        <translation>添加提醒</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Custom alerts replace the calendar default with the current default alerts plus your additions.</source>
        <translation>自定义提醒会以当前的默认提醒加上您添加的提醒取代日历默认设置。</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>自定义…</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>移除提醒</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>使用日历默认设置</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAutoDeclineSection</name>
    <message>
        <source>Automatically decline meetings</source>
        <translation>自动拒绝会议</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>拒绝消息</translation>
    </message>
    <message>
        <source>Do Not Disturb in Google Chat</source>
        <translation>在 Google Chat 中勿扰</translation>
    </message>
    <message>
        <source>New and existing meetings</source>
        <translation>新会议和现有会议</translation>
    </message>
    <message>
        <source>Only new meetings</source>
        <translation>仅新会议</translation>
    </message>
</context>
<context>
    <name>orvu::EditorCustomAlert</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>可选择事件前四周内的任意时间。</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>自定义提醒</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
</context>
<context>
    <name>orvu::EditorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>添加描述</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>编辑描述</translation>
    </message>
</context>
<context>
    <name>orvu::EditorGuestPermissionsSection</name>
    <message>
        <source>Edit guest permissions</source>
        <translation>编辑邀请对象权限</translation>
    </message>
    <message>
        <source>Guest permissions</source>
        <translation>邀请对象权限</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>邀请他人</translation>
    </message>
    <message>
        <source>Invite others · See guest list</source>
        <translation>邀请他人 · 查看邀请对象列表</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>修改事件</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>查看邀请对象列表</translation>
    </message>
</context>
<context>
    <name>orvu::EditorLocationSection</name>
    <message>
        <source>Add location</source>
        <translation>添加地点</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地点</translation>
    </message>
</context>
<context>
    <name>orvu::EditorPeopleSection</name>
    <message>
        <source>Add people or a room</source>
        <translation>添加人员或会议室</translation>
    </message>
    <message>
        <source>Find a time</source>
        <translation>查找时间</translation>
    </message>
    <message>
        <source>Mark as optional</source>
        <translation>标记为可选</translation>
    </message>
    <message>
        <source>Optional attendee</source>
        <translation>可选参与者</translation>
    </message>
    <message>
        <source>Participants &amp; Rooms</source>
        <translation>参与者和会议室</translation>
    </message>
    <message>
        <source>People</source>
        <translation>人员</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>会议室</translation>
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
        <translation>按次数…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>已保留来自 Google 的自定义规则</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自定义…</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>结束</translation>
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
        <translation>每周</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>在某日期</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>重复于</translation>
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
        <translation>默认可见性</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私密</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
</context>
<context>
    <name>orvu::EditorVideoSection</name>
    <message>
        <source>Add video conferencing</source>
        <translation>添加视频会议</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>连接工作或学校 Microsoft 账户</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft for %1 to auto-create and sync Teams meetings.</source>
        <translation>为 %1 连接工作或学校 Microsoft 账户，以自动创建并同步 Teams 会议。</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>连接 Zoom</translation>
    </message>
    <message>
        <source>Connect Zoom for %1 to auto-create and sync Zoom meetings.</source>
        <translation>为 %1 连接 Zoom，以自动创建并同步 Zoom 会议。</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Meeting link</source>
        <translation>会议链接</translation>
    </message>
</context>
<context>
    <name>orvu::EditorWorkingLocationSection</name>
    <message>
        <source>Choose a location</source>
        <translation>选择地点</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>地点名称</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>办公室名称（可选）</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
</context>
<context>
    <name>orvu::EventConfirmationDialogs</name>
    <message>
        <source>All events</source>
        <translation>所有事件</translation>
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
        <translation>通知参与者时间变更？</translation>
    </message>
    <message>
        <source>Notify attendees about this change?</source>
        <translation>通知参与者此更改？</translation>
    </message>
    <message>
        <source>Notify attendees about this deletion?</source>
        <translation>通知参与者此删除？</translation>
    </message>
    <message>
        <source>Send + message…</source>
        <translation>发送并附言…</translation>
    </message>
    <message>
        <source>Send notifications</source>
        <translation>发送通知</translation>
    </message>
    <message>
        <source>This and future events</source>
        <translation>此事件及后续事件</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>仅此事件</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>这是一个重复事件</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionContentView</name>
    <message>
        <source>Event description</source>
        <translation>事件描述</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>显示更多</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionTLDRSection</name>
    <message>
        <source>Summarizing event description</source>
        <translation>正在总结事件描述</translation>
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
        <translation>会议代码</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>加入 %1 通话</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>会议 ID</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailContentColumn</name>
    <message>
        <source>Also on %1</source>
        <translation>同时在 %1 中</translation>
    </message>
    <message>
        <source>Blocked on %1</source>
        <translation>已在 %1 上占位</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>由 %1 创建</translation>
    </message>
    <message>
        <source>Declines existing and new conflicts</source>
        <translation>拒绝现有和新的冲突</translation>
    </message>
    <message>
        <source>Declines new conflicts</source>
        <translation>拒绝新的冲突</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>勿扰</translation>
    </message>
    <message>
        <source>Doesn’t decline conflicts</source>
        <translation>不拒绝冲突</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>专注时间</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>来自 Gmail</translation>
    </message>
    <message>
        <source>Open in Gmail</source>
        <translation>在 Gmail 中打开</translation>
    </message>
    <message>
        <source>Open source</source>
        <translation>打开来源</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>不在办公室</translation>
    </message>
    <message>
        <source>Recurring event</source>
        <translation>重复事件</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>工作地点</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailFooter</name>
    <message>
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>创建副本</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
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
        <translation>另外 %1 个</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>收起</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailPopover</name>
    <message>
        <source>All events in the series</source>
        <translation>系列中的所有事件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>答复重复事件</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>仅此事件</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponsePill</name>
    <message>
        <source>Respond %1 to event invitation</source>
        <translation>以“%1”答复事件邀请</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponseRow</name>
    <message>
        <source>Going?</source>
        <translation>是否参加？</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSheet</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add a date</source>
        <translation>添加日期</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>添加时间</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>全天</translation>
    </message>
    <message>
        <source>All events in the series</source>
        <translation>系列中的所有事件</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>将更改仅应用于此次事件，还是应用于系列中的所有事件？系列保留其日历日期；只沿用编辑后的时钟时间和时长。</translation>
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
        <translation>日历</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>连接 Google Calendar</translation>
    </message>
    <message>
        <source>Connect a Google account to add events</source>
        <translation>连接 Google 账户以添加事件</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>无法更新系列</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>默认可见性</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>编辑事件</translation>
    </message>
    <message>
        <source>Edit calendar and event options</source>
        <translation>编辑日历和事件选项</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>编辑日期和时间</translation>
    </message>
    <message>
        <source>End time zone</source>
        <translation>结束时区</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>专注时间</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>来自 Gmail</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks 只存储日期。可通过网格中的任务标签在 Orvu 中为任务设置时间。</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>更多选项</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>新建事件</translation>
    </message>
    <message>
        <source>No task lists yet</source>
        <translation>尚无任务列表</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>不在办公室</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私密</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>公开</translation>
    </message>
    <message>
        <source>Repeat and Ends changes belong to the whole series. Choose All events in the series, or cancel and undo the recurrence change.</source>
        <translation>“重复”和“结束”的更改属于整个系列。请选择“系列中的所有事件”，或取消并撤销重复设置的更改。</translation>
    </message>
    <message>
        <source>Requires a Google Workspace account</source>
        <translation>需要 Google Workspace 账户</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Start time zone</source>
        <translation>开始时区</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>仅此事件</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>这是一个重复事件</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>工作地点</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>工作地点</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputChips</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>撤销%1</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputField</name>
    <message>
        <source>Add title</source>
        <translation>添加标题</translation>
    </message>
    <message>
        <source>Add title or describe event</source>
        <translation>添加标题或描述事件</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputHint</name>
    <message>
        <source>Filled %1</source>
        <translation>已填写%1</translation>
    </message>
    <message>
        <source>Filled event details from description. Undo available.</source>
        <translation>已根据描述填写事件详细信息。可撤销。</translation>
    </message>
    <message>
        <source>Filling %1…</source>
        <translation>正在填写%1…</translation>
    </message>
    <message>
        <source>Press Return to fill details</source>
        <translation>按 Return 键填写详细信息</translation>
    </message>
    <message>
        <source>Press Return to fill event details from the title</source>
        <translation>按 Return 键根据标题填写事件详细信息</translation>
    </message>
    <message>
        <source>Restores the values from before the description was applied</source>
        <translation>恢复应用描述之前的值</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>guests</source>
        <translation>邀请对象</translation>
    </message>
    <message>
        <source>location</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>视频通话</translation>
    </message>
</context>
<context>
    <name>orvu::EventLocationMapPreview</name>
    <message>
        <source>Open %1 on the map</source>
        <translation>在地图上打开 %1</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneField</name>
    <message>
        <source>Time zone</source>
        <translation>时区</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneListModel</name>
    <message>
        <source>All time zones</source>
        <translation>所有时区</translation>
    </message>
    <message>
        <source>No matching time zones</source>
        <translation>没有匹配的时区</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>建议</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZonePicker</name>
    <message>
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <source>Search city or time zone</source>
        <translation>搜索城市或时区</translation>
    </message>
    <message>
        <source>Use separate end time zone…</source>
        <translation>使用单独的结束时区…</translation>
    </message>
</context>
<context>
    <name>orvu::FocusDragHint</name>
    <message>
        <source>Drag across days to plan Focus</source>
        <translation>跨天拖动以计划专注时间</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanForm</name>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>聊天：勿扰</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>New Focus blocks</source>
        <translation>新专注时段</translation>
    </message>
    <message>
        <source>No free time in this range</source>
        <translation>此范围内没有空闲时间</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>自动开始番茄钟</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanHost</name>
    <message>
        <source>Stop planning Focus time</source>
        <translation>停止计划专注时间</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportContent</name>
    <message>
        <source>By calendar</source>
        <translation>按日历</translation>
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
        <translation>专注 %1</translation>
    </message>
    <message>
        <source>%1% above your 7-day average</source>
        <translation>比您的 7 天平均值高 %1%</translation>
    </message>
    <message>
        <source>%1% below your 7-day average</source>
        <translation>比您的 7 天平均值低 %1%</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>休息</translation>
    </message>
    <message>
        <source>Came back %1×</source>
        <translation>回来了 %1 次</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>每日平均</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>中断</translation>
    </message>
    <message>
        <source>No 7-day average yet</source>
        <translation>尚无 7 天平均值</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>无日历</translation>
    </message>
    <message>
        <source>Same as your 7-day average</source>
        <translation>与您的 7 天平均值相同</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>专注轮次</translation>
    </message>
    <message>
        <source>Sessions from this computer.</source>
        <translation>来自此计算机的专注记录。</translation>
    </message>
    <message>
        <source>Sessions from your devices.</source>
        <translation>来自您各设备的专注记录。</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>已完成任务</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>专注总计</translation>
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
        <translation>下一个</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
</context>
<context>
    <name>orvu::FocusSettingsTab</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>A hook is not yours or is writable by others</source>
        <translation>某个钩子不属于您，或其他人可以写入</translation>
    </message>
    <message>
        <source>Blocked categories</source>
        <translation>屏蔽的类别</translation>
    </message>
    <message>
        <source>Choose how long a Focus session and its break last.</source>
        <translation>选择每次专注及其休息的时长。</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>清除历史记录…</translation>
    </message>
    <message>
        <source>Clear focus history</source>
        <translation>清除专注历史记录</translation>
    </message>
    <message>
        <source>Clear your Focus history?</source>
        <translation>清除专注历史记录？</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n sessions.</source>
        <translation>
            <numerusform>已清除 %n 条专注记录。</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t Clear Focus History</source>
        <translation>无法清除专注历史记录</translation>
    </message>
    <message>
        <source>Couldn’t Open the Hooks Folder</source>
        <translation>无法打开钩子文件夹</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>每日目标</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注</translation>
    </message>
    <message>
        <source>Focus Sync</source>
        <translation>专注同步</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Hooks found</source>
        <translation>已找到钩子</translation>
    </message>
    <message>
        <source>Hooks missing</source>
        <translation>缺少钩子</translation>
    </message>
    <message>
        <source>How to make the two hooks</source>
        <translation>如何创建这两个钩子</translation>
    </message>
    <message>
        <source>Instead of “~15 min”.</source>
        <translation>代替“约 15 分钟”。</translation>
    </message>
    <message>
        <source>Keeps your Focus sessions alike on your computers through a folder your sync program shares between them.</source>
        <translation>通过同步程序在您的计算机之间共享的文件夹，使专注记录在各台计算机上保持一致。</translation>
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
        <translation>专注和休息的分钟数。计时器未运行时可以更改。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On, through “%1”</source>
        <translation>开启，通过“%1”</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>打开钩子文件夹</translation>
    </message>
    <message>
        <source>Orvu couldn’t make the folder for its hooks.</source>
        <translation>Orvu 无法为其钩子创建文件夹。</translation>
    </message>
    <message>
        <source>Pausing Orvu completes the Raycast session; resuming starts a new one.</source>
        <translation>暂停 Orvu 会结束 Raycast 会话；继续时会开始新的会话。</translation>
    </message>
    <message>
        <source>Raycast</source>
        <translation>Raycast</translation>
    </message>
    <message>
        <source>Raycast categories to block, separated by commas. Leave empty to use your Raycast Focus settings.</source>
        <translation>要屏蔽的 Raycast 类别，以逗号分隔。留空则使用您的 Raycast 专注设置。</translation>
    </message>
    <message>
        <source>Removes the Focus sessions from the Focus Report and the widgets on all your devices.</source>
        <translation>从专注报告以及您所有设备上的小部件中移除专注记录。</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>节奏</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>专注轮次</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Show exact time</source>
        <translation>显示精确时间</translation>
    </message>
    <message>
        <source>Start Raycast Focus with Orvu Focus</source>
        <translation>Orvu 专注时启动 Raycast 专注</translation>
    </message>
    <message>
        <source>Stop syncing Focus sessions?</source>
        <translation>停止同步专注记录？</translation>
    </message>
    <message>
        <source>Sync between computers</source>
        <translation>在计算机之间同步</translation>
    </message>
    <message>
        <source>Sync unavailable</source>
        <translation>同步不可用</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>已同步</translation>
    </message>
    <message>
        <source>System Focus</source>
        <translation>系统专注</translation>
    </message>
    <message>
        <source>The Focus time you aim for each day. The Focus widget shows your progress.</source>
        <translation>您每天的专注时间目标。专注小部件会显示您的进度。</translation>
    </message>
    <message>
        <source>The sync in “%1” was started again on another computer. Leave, then join with its new setup code.</source>
        <translation>“%1”中的同步已在另一台计算机上重新开始。请退出，然后使用新的设置码加入。</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>此操作无法撤销。</translation>
    </message>
    <message>
        <source>This computer forgets the folder’s key. The folder and your other computers keep their sessions; you can join again with the setup code.</source>
        <translation>此计算机将忘记该文件夹的密钥。该文件夹和您的其他计算机会保留其专注记录；您可以使用设置码重新加入。</translation>
    </message>
    <message>
        <source>This computer has no key for “%1”. Leave, then join with the setup code.</source>
        <translation>此计算机没有“%1”的密钥。请退出，然后使用设置码加入。</translation>
    </message>
    <message>
        <source>Through “%1”</source>
        <translation>截至“%1”</translation>
    </message>
    <message>
        <source>Turn on a Focus mode during Focus sessions</source>
        <translation>专注期间开启专注模式</translation>
    </message>
    <message>
        <source>Waiting for “%1” to arrive from your sync program</source>
        <translation>正在等待同步程序传来“%1”</translation>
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
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <source>Choose a folder your sync program keeps alike on all your computers. Orvu keeps its Focus sessions there, encrypted with a key only your computers know.</source>
        <translation>选择一个由同步程序在您所有计算机上保持一致的文件夹。Orvu 会将专注记录保存在该处，并使用只有您的计算机知道的密钥加密。</translation>
    </message>
    <message>
        <source>Choose the Synced Folder</source>
        <translation>选择同步文件夹</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>文件夹：%1</translation>
    </message>
    <message>
        <source>Join the Focus sync of another computer</source>
        <translation>加入另一台计算机的专注同步</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>未选择文件夹</translation>
    </message>
    <message>
        <source>Orvu couldn’t keep the key in the keyring. Unlock the keyring and try again.</source>
        <translation>Orvu 无法将密钥保存在密钥环中。请解锁密钥环后重试。</translation>
    </message>
    <message>
        <source>Orvu couldn’t set up Focus sync in this folder. Check that the folder can be written and that the keyring is unlocked, then try again.</source>
        <translation>Orvu 无法在此文件夹中设置专注同步。请检查该文件夹是否可写以及密钥环是否已解锁，然后重试。</translation>
    </message>
    <message>
        <source>Set Up Focus Sync</source>
        <translation>设置专注同步</translation>
    </message>
    <message>
        <source>Setup code</source>
        <translation>设置码</translation>
    </message>
    <message>
        <source>Start a new Focus sync in this folder</source>
        <translation>在此文件夹中开始新的专注同步</translation>
    </message>
    <message>
        <source>Start over in this folder</source>
        <translation>在此文件夹中重新开始</translation>
    </message>
    <message>
        <source>Sync Focus sessions through a folder</source>
        <translation>通过文件夹同步专注记录</translation>
    </message>
    <message>
        <source>This folder already holds a Focus sync: starting over resets it on every computer.</source>
        <translation>此文件夹中已有专注同步：重新开始会在每台计算机上将其重置。</translation>
    </message>
    <message>
        <source>This folder holds no Focus sync yet. Start one on another computer, or wait until your sync program has brought the folder here.</source>
        <translation>此文件夹中还没有专注同步。请在另一台计算机上开始同步，或等待同步程序将该文件夹同步到这里。</translation>
    </message>
    <message>
        <source>This setup code doesn’t fit the Focus sync in this folder. Check the code and try again.</source>
        <translation>此设置码与此文件夹中的专注同步不匹配。请检查设置码后重试。</translation>
    </message>
    <message>
        <source>Type this code on each of your other computers to join. It is shown only now: copy it or write it down before you close this window. A lost code cannot be recovered; the sync is then started again.</source>
        <translation>在您的其他每台计算机上输入此代码以加入。此代码仅显示这一次：关闭此窗口前请复制或记下它。丢失的代码无法找回，届时需重新开始同步。</translation>
    </message>
    <message>
        <source>Your setup code</source>
        <translation>您的设置码</translation>
    </message>
</context>
<context>
    <name>orvu::GeneralSettingsTab</name>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>少量匿名计数（不含 IP、账户或日历数据）。默认关闭。</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Apply app theme to widgets</source>
        <translation>将应用主题用于小部件</translation>
    </message>
    <message>
        <source>Choose how Orvu looks and appears in the tray and on its app icon.</source>
        <translation>选择 Orvu 的外观，以及在托盘和应用图标上的显示方式。</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>不含账户、设备名称或日历数据的崩溃和卡死报告。默认关闭。</translation>
    </message>
    <message>
        <source>Customize Right Sidebar</source>
        <translation>自定义右侧边栏</translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation>自定义…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Guest suggestions and avatars always use your Google contacts. Turn this off to keep Orvu out of the system address book.</source>
        <translation>邀请对象建议和头像始终使用您的 Google 联系人。关闭此项可阻止 Orvu 访问系统通讯录。</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>If both the date and countdown are off, Orvu is hidden from the tray.</source>
        <translation>如果日期和倒计时都关闭，Orvu 将不在托盘中显示。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Nerd Fonts</source>
        <translation>Nerd Fonts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Orvu couldn’t change its login entry. Nothing was changed.</source>
        <translation>Orvu 无法更改其登录启动项。未做任何更改。</translation>
    </message>
    <message>
        <source>Orvu keeps this icon current, also while it’s closed.</source>
        <translation>Orvu 会保持此图标为最新，即使在关闭时也是如此。</translation>
    </message>
    <message>
        <source>Orvu shows this icon while it’s open. While Orvu is closed, your desktop shows the Modern icon.</source>
        <translation>Orvu 打开时显示此图标。Orvu 关闭时，桌面显示“现代”图标。</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Reminders arrive while no Orvu window is open.</source>
        <translation>即使没有打开 Orvu 窗口，提醒也会送达。</translation>
    </message>
    <message>
        <source>Restart Orvu to apply the language change.</source>
        <translation>重启 Orvu 以应用语言更改。</translation>
    </message>
    <message>
        <source>Right Sidebar</source>
        <translation>右侧边栏</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>登录时在后台运行</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>发送崩溃报告</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>分享匿名使用计数</translation>
    </message>
    <message>
        <source>Show Orvu in the tray</source>
        <translation>在托盘中显示 Orvu</translation>
    </message>
    <message>
        <source>Show countdown to next event</source>
        <translation>显示距下一个事件的倒计时</translation>
    </message>
    <message>
        <source>Show day and date</source>
        <translation>显示星期和日期</translation>
    </message>
    <message>
        <source>Show event title with countdown</source>
        <translation>倒计时时显示事件标题</translation>
    </message>
    <message>
        <source>Show today’s date on the app icon</source>
        <translation>在应用图标上显示今天的日期</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Tray and App Icon</source>
        <translation>托盘和应用图标</translation>
    </message>
    <message>
        <source>Typography &amp; Language</source>
        <translation>字体和语言</translation>
    </message>
    <message>
        <source>Use contacts from this computer</source>
        <translation>使用此计算机上的联系人</translation>
    </message>
    <message>
        <source>Use live calendar updates</source>
        <translation>使用实时日历更新</translation>
    </message>
    <message>
        <source>When off, widgets follow the system appearance. Desktop tint always uses system colors for readability.</source>
        <translation>关闭时，小部件跟随系统外观。桌面着色始终使用系统颜色以确保可读性。</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>小部件</translation>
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
        <translation>客户端 ID 以“.apps.googleusercontent.com”结尾。</translation>
    </message>
    <message>
        <source>A client secret is 16 to 128 letters, digits, “-” and “_”.</source>
        <translation>客户端密钥由 16 到 128 个字母、数字、“-”和“_”组成。</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>客户端 ID</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>客户端密钥</translation>
    </message>
    <message>
        <source>Enter the client ID and secret as Google’s cloud console shows them.</source>
        <translation>请按 Google Cloud 控制台中显示的内容输入客户端 ID 和密钥。</translation>
    </message>
    <message>
        <source>Orvu couldn’t read the client settings you already have, so it changed nothing.</source>
        <translation>Orvu 无法读取您已有的客户端设置，因此未做任何更改。</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the client. Nothing was changed.</source>
        <translation>Orvu 无法保存客户端。未做任何更改。</translation>
    </message>
    <message>
        <source>Orvu saved the client but couldn’t read it back.</source>
        <translation>Orvu 已保存客户端，但无法将其读回。</translation>
    </message>
    <message>
        <source>This copy of Orvu comes without a Google client for signing in. You can use one of your own: create an OAuth client of the type “Desktop app” in Google’s cloud console and enter its client ID and secret here. Orvu keeps them in your own settings, readable only by you.</source>
        <translation>此 Orvu 副本未附带用于登录的 Google 客户端。您可以使用自己的客户端：在 Google Cloud 控制台中创建类型为“桌面应用”的 OAuth 客户端，并在此处输入其客户端 ID 和密钥。Orvu 会将它们保存在您自己的设置中，只有您可以读取。</translation>
    </message>
    <message>
        <source>Use This Client</source>
        <translation>使用此客户端</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImport</name>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 及另外 %Ln 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries cancel occurrences of repeating events that this import does not hold; nothing was added for them.</source>
        <translation>
            <numerusform>%Ln 个条目取消的是此次导入中未包含的重复事件的单次发生；未为它们添加任何内容。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries change occurrences of repeating events that this import does not hold; they were added as events of their own.</source>
        <translation>
            <numerusform>%Ln 个条目更改的是此次导入中未包含的重复事件的单次发生；它们已作为独立事件添加。</numerusform>
        </translation>
    </message>
    <message>
        <source>A file ends in the middle of an entry, which was not imported.</source>
        <translation>有文件在某个条目中途结束，该条目未导入。</translation>
    </message>
    <message>
        <source>A file that could not be read was not imported.</source>
        <translation>有文件无法读取，未导入。</translation>
    </message>
    <message>
        <source>A file with an entry larger than 1 MB was not imported.</source>
        <translation>有文件包含大于 1 MB 的条目，未导入。</translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2 before the import stopped.</source>
        <translation>
            <numerusform>导入停止前，已将 %Ln 个事件中的 %L1 个添加到 %2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2; the import was cancelled.</source>
        <translation>
            <numerusform>已将 %Ln 个事件中的 %L1 个添加到 %2；导入已取消。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln events to %1.</source>
        <translation>
            <numerusform>已将 %Ln 个事件添加到 %1。</numerusform>
        </translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>日历文件 (*.ics)</translation>
    </message>
    <message>
        <source>Choose a calendar that Orvu can edit.</source>
        <translation>请选择 Orvu 可以编辑的日历。</translation>
    </message>
    <message>
        <source>Connect or enable a calendar that Orvu can edit, then try again.</source>
        <translation>请连接或启用 Orvu 可以编辑的日历，然后重试。</translation>
    </message>
    <message>
        <source>Couldn’t import .ics</source>
        <translation>无法导入 .ics</translation>
    </message>
    <message>
        <source>Events marked as cancelled were not imported.</source>
        <translation>标记为已取消的事件未导入。</translation>
    </message>
    <message>
        <source>Import .ics File</source>
        <translation>导入 .ics 文件</translation>
    </message>
    <message>
        <source>Imported .ics</source>
        <translation>已导入 .ics</translation>
    </message>
    <message>
        <source>One entry cancels an occurrence of a repeating event that this import does not hold; nothing was added for it.</source>
        <translation>有一个条目取消了重复事件中的单次事件，但本次导入不含该重复事件；未为其添加任何内容。</translation>
    </message>
    <message>
        <source>One entry changes an occurrence of a repeating event that this import does not hold; it was added as an event of its own.</source>
        <translation>有一个条目更改了重复事件中的单次事件，但本次导入不含该重复事件；它已作为独立事件添加。</translation>
    </message>
    <message>
        <source>Only the first 10,000 events were imported.</source>
        <translation>仅导入了前 10,000 个事件。</translation>
    </message>
    <message>
        <source>Orvu could not save the imported events. Please try again.</source>
        <translation>Orvu 无法保存导入的事件。请重试。</translation>
    </message>
    <message>
        <source>Some events come more than once; only the latest copy of each was imported.</source>
        <translation>部分事件出现了多次；每个事件仅导入了最新的副本。</translation>
    </message>
    <message>
        <source>Some repeat rules, reminders or guests could not be imported.</source>
        <translation>部分重复规则、提醒或邀请对象无法导入。</translation>
    </message>
    <message>
        <source>These repeating events were not imported, as their time zone matches none that Google Calendar knows: %1.</source>
        <translation>以下重复事件未导入，因为其时区与 Google Calendar 已知的任何时区都不匹配：%1。</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>无法读取此文件。</translation>
    </message>
    <message>
        <source>This file doesn’t contain any supported calendar events.</source>
        <translation>此文件不包含任何受支持的日历事件。</translation>
    </message>
    <message>
        <source>This file has an entry larger than 1 MB, more than Orvu imports.</source>
        <translation>此文件中有大于 1 MB 的条目，超出了 Orvu 的导入上限。</translation>
    </message>
    <message>
        <source>This file holds only cancelled events, which are not imported.</source>
        <translation>此文件只包含已取消的事件，这些事件不会导入。</translation>
    </message>
    <message>
        <source>This file is larger than 10 MB, more than Orvu imports.</source>
        <translation>此文件大于 10 MB，超出了 Orvu 的导入上限。</translation>
    </message>
    <message>
        <source>This repeating event was not imported, as its time zone matches none that Google Calendar knows: %1.</source>
        <translation>此重复事件未导入，因为其时区与 Google Calendar 已知的任何时区都不匹配：%1。</translation>
    </message>
    <message>
        <source>“%1” from %2</source>
        <translation>%2 的“%1”</translation>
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
        <translation>选择要将此 .ics 文件中的事件添加到何处。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Import calendar events</source>
        <translation>导入日历事件</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>导入到</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportProgressSheet</name>
    <message numerus="yes">
        <source>Added %L1 of %Ln events</source>
        <translation>
            <numerusform>已添加 %L1/%Ln 个事件</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Importing calendar events</source>
        <translation>正在导入日历事件</translation>
    </message>
    <message>
        <source>Stopping after the events being added…</source>
        <translation>添加完当前事件后停止…</translation>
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
        <translation>添加</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>添加提醒</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Calendar default</source>
        <translation>日历默认值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>可选择事件前四周内的任意时间。</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>自定义…</translation>
    </message>
    <message>
        <source>No alert</source>
        <translation>无提醒</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>使用日历默认设置</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAttendanceRow</name>
    <message>
        <source>Going?</source>
        <translation>是否参加？</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAutoDeclineSection</name>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>聊天：勿扰</translation>
    </message>
    <message>
        <source>Decline meetings</source>
        <translation>拒绝会议</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>拒绝消息</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>范围</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorCalendarSection</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 需要一个可编辑的 Google Calendar 主日历。</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>例行事项</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>显示为</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>可见性</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDateTimeSection</name>
    <message>
        <source>Add time</source>
        <translation>添加时间</translation>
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
        <translation>编辑日期和时间</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Ends in</source>
        <comment>label of the time zone the event ends in</comment>
        <translation>结束时区</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Starts in</source>
        <comment>label of the time zone the event starts in</comment>
        <translation>开始时区</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>时区</translation>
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
        <translation>添加描述</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>编辑描述</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>显示更多</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDraftHeader</name>
    <message>
        <source>Type</source>
        <translation>类型</translation>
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
        <translation>添加人员或会议室</translation>
    </message>
    <message>
        <source>Find a Time</source>
        <translation>查找时间</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>邀请对象</translation>
    </message>
    <message>
        <source>Guests can</source>
        <translation>邀请对象可以</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>邀请他人</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>修改事件</translation>
    </message>
    <message>
        <source>Propose New Time…</source>
        <translation>建议新时间…</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>查看邀请对象列表</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorHeader</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Kept on this computer. Click to send it now.</source>
        <translation>已保存在此计算机上。点击以立即发送。</translation>
    </message>
    <message>
        <source>Not saved — Retry</source>
        <translation>未保存 — 重试</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>正在保存…</translation>
    </message>
    <message>
        <source>Title required</source>
        <translation>需要标题</translation>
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
        <translation>添加地点</translation>
    </message>
    <message>
        <source>Enter a valid link</source>
        <translation>请输入有效的链接</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Location &amp; Video</source>
        <translation>地点和视频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorQuestionDialogs</name>
    <message>
        <source>Contacts access is off</source>
        <translation>联系人访问权限已关闭</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>无法更新系列</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>您可以继续手动添加邀请对象，或在设置中为 Orvu 启用联系人。</translation>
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
        <translation>按次数…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>已保留来自 Google 的自定义规则</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>在某日期</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>重复于</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorSection</name>
    <message>
        <source>Heading</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTaskSections</name>
    <message>
        <source>Add a date</source>
        <translation>添加日期</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>添加备注</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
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
        <translation>添加标题或描述事件</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorWorkingLocationSection</name>
    <message>
        <source>Location name</source>
        <translation>地点名称</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>办公室名称（可选）</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowCommands</name>
    <message>
        <source>Google Tasks stores only a due date — its API cannot record a time of day. The time you just set is kept by Orvu on this computer, so the task still appears as all-day in Google Calendar and on your other devices.</source>
        <translation>Google Tasks 只存储截止日期 — 其 API 无法记录具体时间。您刚设置的时间由 Orvu 保存在此计算机上，因此该任务在 Google Calendar 和您的其他设备上仍显示为全天。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Task times stay in Orvu</source>
        <translation>任务时间保留在 Orvu 中</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowScene</name>
    <message>
        <source>The file that holds your calendar data is damaged. Orvu can restore its last backup, or set the damaged file aside and start afresh; the damaged file is kept either way.</source>
        <translation>存储您日历数据的文件已损坏。Orvu 可以恢复上次的备份，或将损坏的文件移到一旁并重新开始；无论哪种方式，损坏的文件都会保留。</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowToolbar</name>
    <message>
        <source>Calendars</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>邀请</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>新建事件</translation>
    </message>
    <message>
        <source>New event (C)</source>
        <translation>新建事件 (C)</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>计划专注时间</translation>
    </message>
    <message>
        <source>Plan Focus time (F)</source>
        <translation>计划专注时间 (F)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refresh (R)</source>
        <translation>刷新 (R)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search (/)</source>
        <translation>搜索 (/)</translation>
    </message>
    <message>
        <source>Toggle right sidebar</source>
        <translation>切换右侧边栏</translation>
    </message>
    <message>
        <source>View Mode</source>
        <translation>视图模式</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
</context>
<context>
    <name>orvu::MeetingProviderRow</name>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>连接工作或学校 Microsoft 账户</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>连接 Zoom</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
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
        <translation>专注</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>加入 %1 通话</translation>
    </message>
    <message>
        <source>No upcoming events</source>
        <translation>没有即将开始的事件</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>退出 Orvu</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>重置计时器</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Skip to next session</source>
        <translation>跳到下一阶段</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Starting Orvu…</source>
        <translation>正在启动 Orvu…</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Timer progress</source>
        <translation>计时器进度</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>即将开始</translation>
    </message>
    <message>
        <source>Upcoming %1</source>
        <translation>即将开始 %1</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarPanelWindow</name>
    <message>
        <source>Orvu menu</source>
        <translation>Orvu 菜单</translation>
    </message>
</context>
<context>
    <name>orvu::MiniCalendarView</name>
    <message>
        <source>Next month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
</context>
<context>
    <name>orvu::NewCalendarSheet</name>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Action failed.</source>
        <translation>操作失败。</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>日历名称</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>新建日历</translation>
    </message>
</context>
<context>
    <name>orvu::NotificationsSettingsTab</name>
    <message>
        <source>A nudge shortly before a meeting ends, so you can wrap up.</source>
        <translation>会议即将结束时提醒您，便于收尾。</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>添加提醒</translation>
    </message>
    <message>
        <source>Alert before end</source>
        <translation>结束前提醒</translation>
    </message>
    <message>
        <source>Alerts on this device</source>
        <translation>此设备上的提醒</translation>
    </message>
    <message>
        <source>All-day events</source>
        <translation>全天事件</translation>
    </message>
    <message>
        <source>An invitation you haven’t responded to stays silent until you accept it.</source>
        <translation>尚未答复的邀请在您接受之前不会发出提醒。</translation>
    </message>
    <message>
        <source>App Icon Badge</source>
        <translation>应用图标标记</translation>
    </message>
    <message>
        <source>App icon badge cleared. Scheduled and delivered notifications were not removed.</source>
        <translation>已清除应用图标标记。已计划和已送达的通知未被移除。</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>通话</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再次检查</translation>
    </message>
    <message>
        <source>Choose event alerts, meeting reminders, invitations, conflicts, and the app icon badge.</source>
        <translation>选择事件提醒、会议提醒、邀请、冲突和应用图标标记。</translation>
    </message>
    <message>
        <source>Clear Notification Badge</source>
        <translation>清除通知标记</translation>
    </message>
    <message>
        <source>Create travel buffers for events with locations and alert when it’s time to leave.</source>
        <translation>为有地点的事件创建路程缓冲时间，并在该出发时提醒。</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>自定义…</translation>
    </message>
    <message>
        <source>Default Alerts</source>
        <translation>默认提醒</translation>
    </message>
    <message>
        <source>Event alerts appear once your desktop’s notification service is running.</source>
        <translation>桌面通知服务运行后，事件提醒才会显示。</translation>
    </message>
    <message>
        <source>Meeting ending alert</source>
        <translation>会议结束提醒</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>No alerts for timed events</source>
        <translation>非全天事件无提醒</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>没有正在运行的通知服务</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Notify on new invitations</source>
        <translation>收到新邀请时通知</translation>
    </message>
    <message>
        <source>Notify on schedule conflicts</source>
        <translation>出现日程冲突时通知</translation>
    </message>
    <message>
        <source>Only alert for events you answered</source>
        <translation>只为已答复的事件提醒</translation>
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
        <translation>非全天事件提醒</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>路程时间</translation>
    </message>
    <message>
        <source>Up to five alerts. These apply to timed events without an event-specific reminder.</source>
        <translation>最多五个提醒。适用于没有单独设置提醒的非全天事件。</translation>
    </message>
    <message>
        <source>Use this to keep alerts on one device only.</source>
        <translation>用于仅在一台设备上保留提醒。</translation>
    </message>
    <message>
        <source>Video calls always show an alert 1 minute before.</source>
        <translation>视频通话始终在开始前 1 分钟提醒。</translation>
    </message>
</context>
<context>
    <name>orvu::OfflineBanner</name>
    <message>
        <source>Offline — changes will sync when you&apos;re back online.</source>
        <translation>离线 — 恢复联网后将同步更改。</translation>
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
        <translation>开源许可证</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroEndButton</name>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>结束时段</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroExtendButton</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 分钟</translation>
    </message>
    <message numerus="yes">
        <source>Add %n minutes</source>
        <translation>
            <numerusform>添加 %n 分钟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroLengthPicker</name>
    <message>
        <source>Focus length</source>
        <translation>专注时长</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMediumLayout</name>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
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
        <translation>专注时段已开始：%1。要切换吗？</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>button: release the rest of the block</comment>
        <translation>释放</translation>
    </message>
    <message>
        <source>Free the rest of the block?</source>
        <translation>释放此时段余下的时间？</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>保持当前</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>切换</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroService</name>
    <message>
        <source>Block moved</source>
        <translation>时段已移动</translation>
    </message>
    <message>
        <source>Block removed</source>
        <translation>时段已移除</translation>
    </message>
    <message>
        <source>Choose one of the lengths 5/1, 15/3, 25/5 or 45/15.</source>
        <translation>请选择以下时长之一：5/1、15/3、25/5 或 45/15。</translation>
    </message>
    <message numerus="yes">
        <source>Extend by %1 to %n minutes.</source>
        <translation>
            <numerusform>延长 %1，至 %n 分钟。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Focus for %1 to %n minutes.</source>
        <translation>
            <numerusform>专注 %1，至 %n 分钟。</numerusform>
        </translation>
    </message>
    <message>
        <source>The length changes only while the timer is at rest.</source>
        <translation>只有在计时器停止时才能更改时长。</translation>
    </message>
    <message>
        <source>The timer is running or paused.</source>
        <translation>计时器正在运行或已暂停。</translation>
    </message>
    <message>
        <source>There is no phase to extend.</source>
        <translation>没有可延长的阶段。</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSizeLayout</name>
    <message>
        <source>Done for Now</source>
        <translation>暂时到此</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>专注时长</translation>
    </message>
    <message>
        <source>If you&apos;re in the flow, keep going.</source>
        <translation>如果您状态正佳，就继续吧。</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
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
        <translation>休息结束</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>专注 %1 分钟</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>专注完成</translation>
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
        <translation>同步因 Google 速率限制而暂停。%1 秒后继续。</translation>
    </message>
</context>
<context>
    <name>orvu::ResponsivenessReportWindow</name>
    <message>
        <source>Orvu — Responsiveness Report</source>
        <translation>Orvu — 响应性报告</translation>
    </message>
</context>
<context>
    <name>orvu::RightPaneController</name>
    <message>
        <source>Inspector</source>
        <translation>检查器</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>计划专注时间</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>小部件</translation>
    </message>
</context>
<context>
    <name>orvu::RightSidebarContentModifier</name>
    <message>
        <source>Focus report</source>
        <translation>专注报告</translation>
    </message>
</context>
<context>
    <name>orvu::ScopeReconnectBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Don&apos;t ask again for %1</source>
        <translation>不再为 %1 询问</translation>
    </message>
    <message>
        <source>Google Tasks, meeting rooms and availability need permissions these accounts have not granted yet: </source>
        <translation>Google Tasks、会议室和空闲情况需要这些账户尚未授予的权限：</translation>
    </message>
    <message>
        <source>New Google permissions needed</source>
        <translation>需要新的 Google 权限</translation>
    </message>
    <message>
        <source>·  Click to reconnect.</source>
        <translation>·  点击以重新连接。</translation>
    </message>
</context>
<context>
    <name>orvu::SearchPaneView</name>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>请检查拼写或尝试新的搜索。</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Events could not be read just now. Orvu will try again.</source>
        <translation>暂时无法读取事件。Orvu 稍后会重试。</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>没有“%1”的结果</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Search events...</source>
        <translation>搜索事件…</translation>
    </message>
    <message>
        <source>Titles, places and notes, a year back and ahead.</source>
        <translation>标题、地点和备注，前后各一年。</translation>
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
            <numerusform>%n 个已过去</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>%n 个即将开始</numerusform>
        </translation>
    </message>
    <message>
        <source>Past · %1</source>
        <translation>已过去 · %1</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>再显示 %1 个</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsAdvancedToggle</name>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>已折叠</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>已展开</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsHelpIcon</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>orvu::ShortcutsHelpPopover</name>
    <message>
        <source>Add a program or script named exactly &lt;b&gt;“orvu Focus On”&lt;/b&gt; that turns your Focus mode on.</source>
        <translation>添加一个名称恰好为 &lt;b&gt;“orvu Focus On”&lt;/b&gt; 的程序或脚本，用于开启专注模式。</translation>
    </message>
    <message>
        <source>Add a second one named exactly &lt;b&gt;“orvu Focus Off”&lt;/b&gt; that turns it off.</source>
        <translation>再添加一个名称恰好为 &lt;b&gt;“orvu Focus Off”&lt;/b&gt; 的程序或脚本，用于关闭专注模式。</translation>
    </message>
    <message>
        <source>Create two hooks</source>
        <translation>创建两个钩子</translation>
    </message>
    <message>
        <source>Make both executable and writable only by you.</source>
        <translation>将两者设为可执行，且只有您可以写入。</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>打开钩子文件夹</translation>
    </message>
    <message>
        <source>Open the hooks folder.</source>
        <translation>打开钩子文件夹。</translation>
    </message>
    <message>
        <source>Orvu runs them in the background to switch your Focus mode. During a Focus session it also turns on your desktop’s do-not-disturb.</source>
        <translation>Orvu 会在后台运行它们以切换您的专注模式。专注期间，它还会开启桌面的勿扰模式。</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarDisclosureHeader</name>
    <message>
        <source>Collapsed</source>
        <translation>已折叠</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>已展开</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarOverflowScroll</name>
    <message>
        <source>More below</source>
        <translation>下方还有更多</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarSettingsTab</name>
    <message>
        <source>Choose which widgets the right sidebar shows and in what order.</source>
        <translation>选择右侧边栏显示哪些小部件及其顺序。</translation>
    </message>
    <message>
        <source>Default layout</source>
        <translation>默认布局</translation>
    </message>
    <message>
        <source>Focus and break timer with a progress ring.</source>
        <translation>带进度环的专注和休息计时器。</translation>
    </message>
    <message>
        <source>Google Tasks due today, with a box to tick.</source>
        <translation>今天到期的 Google Tasks，带可勾选的复选框。</translation>
    </message>
    <message>
        <source>Hidden widgets keep their place, so switching one back on puts it where it was.</source>
        <translation>隐藏的小部件会保留其位置，重新开启时会回到原处。</translation>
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
        <translation>重置</translation>
    </message>
    <message>
        <source>Restores the original widgets and order.</source>
        <translation>恢复原来的小部件及其顺序。</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>侧边栏</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>今天和明天的事件一目了然。</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>小部件</translation>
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
            <numerusform>%n 小时前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n 分钟前</numerusform>
        </translation>
    </message>
    <message>
        <source>Access</source>
        <translation>访问权限</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>游标</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>上次同步</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>本次运行</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>in the future</source>
        <translation>在将来</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>刚刚</translation>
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
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>复制报告</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>No calendars are stored on this computer.</source>
        <translation>此计算机上没有存储日历。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>同步诊断</translation>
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
        <translation>关</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Settings, task list colors and account names are kept, encrypted, in the synced folder you set up for focus sessions, and merged whenever you open the app, so every computer that joined that folder shares them. Google accounts stay in each computer&apos;s keyring: this switch does not affect them.</source>
        <translation>设置、任务列表颜色和账户名称会加密保存在您为专注记录设置的同步文件夹中，并在每次打开应用时合并，因此加入该文件夹的每台计算机都会共享它们。Google 账户保留在每台计算机的密钥环中：此开关不影响它们。</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>Sync Settings Now</source>
        <translation>立即同步设置</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>同步失败</translation>
    </message>
    <message>
        <source>Sync settings through the synced folder</source>
        <translation>通过同步文件夹同步设置</translation>
    </message>
    <message>
        <source>Synced folder unavailable</source>
        <translation>同步文件夹不可用</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新</translation>
    </message>
</context>
<context>
    <name>orvu::TaskEditorSheet</name>
    <message>
        <source>Add a date</source>
        <translation>添加日期</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks 只存储日期。可通过网格中的任务标签在 Orvu 中为任务设置时间。</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>标记为未完成</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>标记为已完成</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>“%1”无法保存，因此未向 Google 发送任何内容。</translation>
    </message>
</context>
<context>
    <name>orvu::TaskInspectorView</name>
    <message>
        <source>Add a date</source>
        <translation>添加日期</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>添加备注</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete Task…</source>
        <translation>删除任务…</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>删除任务</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>删除此任务？</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>标记为未完成</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>标记为已完成</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>移除日期</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
</context>
<context>
    <name>orvu::TaskTimeRows</name>
    <message>
        <source>Add time</source>
        <translation>添加时间</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>专注时段</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>移除时间</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>此时间保存在 Orvu 中。Google Tasks 只存储日期。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsModel</name>
    <message>
        <source>Your task lists could not be read just now. Orvu will try again.</source>
        <translation>暂时无法读取您的任务列表。Orvu 稍后会重试。</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsTab</name>
    <message>
        <source>15 minutes</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45 分钟</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 分钟</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>始终显示</translation>
    </message>
    <message>
        <source>Block length when dropped on the grid</source>
        <translation>拖放到网格上时的时段长度</translation>
    </message>
    <message>
        <source>Choose which Google Tasks lists Orvu shows, where they appear, and what happens to finished and overdue work.</source>
        <translation>选择 Orvu 显示哪些 Google Tasks 列表、列表显示的位置，以及已完成和逾期任务的处理方式。</translation>
    </message>
    <message>
        <source>Completed tasks</source>
        <translation>已完成的任务</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Keep for a week</source>
        <translation>保留一周</translation>
    </message>
    <message>
        <source>Move overdue tasks to today</source>
        <translation>将逾期任务移到今天</translation>
    </message>
    <message>
        <source>New tasks added to</source>
        <translation>新任务添加到</translation>
    </message>
    <message>
        <source>No task lists synced yet</source>
        <translation>尚未同步任何任务列表</translation>
    </message>
    <message>
        <source>Only lists that are on show their tasks in Orvu.</source>
        <translation>只有开启的列表才会在 Orvu 中显示其任务。</translation>
    </message>
    <message>
        <source>Show tasks on the calendar</source>
        <translation>在日历上显示任务</translation>
    </message>
    <message>
        <source>Show tasks with no date</source>
        <translation>显示无日期的任务</translation>
    </message>
    <message>
        <source>Task Defaults</source>
        <translation>任务默认设置</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>任务列表</translation>
    </message>
    <message>
        <source>Task color</source>
        <translation>任务颜色</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务</translation>
    </message>
</context>
<context>
    <name>orvu::TimeZoneGutterHeader</name>
    <message>
        <source>Add time zone</source>
        <translation>添加时区</translation>
    </message>
    <message>
        <source>Change time zone…</source>
        <translation>更改时区…</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>本地时区</translation>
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
        <translation>时区 %1，%2</translation>
    </message>
    <message>
        <source>W%1</source>
        <translation>第 %1 周</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>添加小部件</translation>
    </message>
    <message>
        <source>Orvu Widgets</source>
        <translation>Orvu 小部件</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetWindow</name>
    <message>
        <source>Edit Widget…</source>
        <translation>编辑小部件…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>移除小部件</translation>
    </message>
</context>
</TS>
