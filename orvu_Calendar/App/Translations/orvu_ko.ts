<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AccountsSettingsTab</name>
    <message>
        <source>The calendar data could not be changed. Nothing was removed.</source>
        <translation>캘린더 데이터를 변경할 수 없습니다. 아무것도 제거되지 않았습니다.</translation>
    </message>
    <message>
        <source>The calendar data is not open right now.</source>
        <translation>캘린더 데이터가 지금 열려 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>Agenda</name>
    <message>
        <source>%1 earlier</source>
        <translation>이전 %1개</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · %2 비어 있음</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · %2 남음</translation>
    </message>
    <message>
        <source>%1 · in %2</source>
        <translation>%1 · %2 후</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · %2까지</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>집중 블록</translation>
    </message>
    <message>
        <source>Focus blocks could not be read just now. Orvu will try again.</source>
        <translation>지금은 집중 블록을 읽을 수 없습니다. Orvu가 다시 시도합니다.</translation>
    </message>
    <message>
        <source>Focus · %1 left</source>
        <translation>집중 · %1 남음</translation>
    </message>
    <message>
        <source>Focus · until %1</source>
        <translation>집중 · %1까지</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>%1까지 비어 있음</translation>
    </message>
    <message>
        <source>Free until tomorrow %1</source>
        <translation>내일 %1까지 비어 있음</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>%1 후</translation>
    </message>
    <message>
        <source>Linked to a task</source>
        <translation>할 일에 연결됨</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>오늘은 더 이상 일정 없음</translation>
    </message>
    <message>
        <source>Now · %1 left</source>
        <translation>지금 · %1 남음</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>%1과(와) 겹침</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>%1까지</translation>
    </message>
    <message>
        <source>Until %1 · next: %2 %3</source>
        <translation>%1까지 · 다음: %3 %2</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>화상 통화</translation>
    </message>
</context>
<context>
    <name>AgendaDateRange</name>
    <message>
        <source>Today &amp; Tomorrow</source>
        <translation>오늘 및 내일</translation>
    </message>
    <message>
        <source>Today only</source>
        <translation>오늘만</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>1 day before (9:00 AM)</source>
        <translation>1일 전(오전 9:00)</translation>
    </message>
    <message>
        <source>2 days before (9:00 AM)</source>
        <translation>2일 전(오전 9:00)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>On day of event (9:00 AM)</source>
        <translation>일정 당일(오전 9:00)</translation>
    </message>
</context>
<context>
    <name>AppBootstrap</name>
    <message>
        <source>Orvu is still closing the damaged calendar data. Please try again in a moment.</source>
        <translation>Orvu가 아직 손상된 캘린더 데이터를 닫는 중입니다. 잠시 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>AppMainMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>이동(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>5 Days View</source>
        <translation>5일 보기</translation>
    </message>
    <message>
        <source>7 Days View</source>
        <translation>7일 보기</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>Orvu 정보</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>5분 추가</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>일정 목록</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>크게</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>모두 앞으로 가져오기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy an event or some text first.</source>
        <translation>먼저 일정이나 텍스트를 복사하세요.</translation>
    </message>
    <message>
        <source>Copy some text first.</source>
        <translation>먼저 텍스트를 복사하세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Open Desktop Widgets</source>
        <translation>데스크톱 위젯을 열 수 없음</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>일 보기</translation>
    </message>
    <message>
        <source>Declined Events</source>
        <translation>거절한 일정</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>기본 크기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete Selected Event</source>
        <translation>선택한 일정 삭제</translation>
    </message>
    <message>
        <source>Desktop Widgets…</source>
        <translation>데스크톱 위젯…</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>세션 종료</translation>
    </message>
    <message>
        <source>Eve&amp;nt</source>
        <translation>일정(&amp;V)</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be cut.</source>
        <translation>이 캘린더의 일정은 잘라낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be deleted.</source>
        <translation>이 캘린더의 일정은 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>집중(&amp;O)</translation>
    </message>
    <message>
        <source>Find Events…</source>
        <translation>일정 찾기…</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>집중 보고서</translation>
    </message>
    <message>
        <source>Go to Date…</source>
        <translation>날짜로 이동…</translation>
    </message>
    <message>
        <source>Import .ics File…</source>
        <translation>.ics 파일 가져오기…</translation>
    </message>
    <message>
        <source>Inspector Editor</source>
        <translation>인스펙터 편집기</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Discord 참가</translation>
    </message>
    <message>
        <source>Join Next Meeting</source>
        <translation>다음 회의 참가</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>키보드 단축키</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>월 보기</translation>
    </message>
    <message>
        <source>New Calendar…</source>
        <translation>새 캘린더…</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>새 일정</translation>
    </message>
    <message>
        <source>Next Date Range</source>
        <translation>다음 기간</translation>
    </message>
    <message>
        <source>No focus session is running.</source>
        <translation>진행 중인 집중 세션이 없습니다.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>다시 실행할 작업이 없습니다.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>실행 취소할 작업이 없습니다.</translation>
    </message>
    <message>
        <source>Open Selected Event</source>
        <translation>선택한 일정 열기</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t start its desktop widgets. Try again, or reinstall Orvu if this keeps happening.</source>
        <translation>Orvu가 데스크톱 위젯을 시작하지 못했습니다. 다시 시도하고, 문제가 계속되면 Orvu를 다시 설치하세요.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Previous Date Range</source>
        <translation>이전 기간</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Orvu 종료</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 다시 실행</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Right Sidebar Widgets</source>
        <translation>오른쪽 사이드바 위젯</translation>
    </message>
    <message>
        <source>Schedule Focus Block…</source>
        <translation>집중 블록 예약…</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Select All works in a text field.</source>
        <translation>‘모두 선택’은 텍스트 입력란에서 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Select an event first.</source>
        <translation>먼저 일정을 선택하세요.</translation>
    </message>
    <message>
        <source>Select an event or some text first.</source>
        <translation>먼저 일정이나 텍스트를 선택하세요.</translation>
    </message>
    <message>
        <source>Select some text first.</source>
        <translation>먼저 텍스트를 선택하세요.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Share Availability…</source>
        <translation>가능한 시간 공유…</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>휴식 시작</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>집중 시작</translation>
    </message>
    <message>
        <source>Start a focus session first.</source>
        <translation>먼저 집중 세션을 시작하세요.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Sync Diagnostics…</source>
        <translation>동기화 진단…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>동기화 중…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>서비스 약관</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>글자 크기</translation>
    </message>
    <message>
        <source>The check-in offers 15 more minutes in the Focus panel.</source>
        <translation>확인 시 집중 패널에서 15분 연장을 제안합니다.</translation>
    </message>
    <message>
        <source>The focus block waits for your answer in the Focus panel.</source>
        <translation>집중 블록이 집중 패널에서 응답을 기다리고 있습니다.</translation>
    </message>
    <message>
        <source>The focus timer isn&apos;t running in this window.</source>
        <translation>이 창에서는 집중 타이머가 실행되고 있지 않습니다.</translation>
    </message>
    <message>
        <source>The paused phase still has its whole length.</source>
        <translation>일시 정지된 단계는 아직 전체 길이가 남아 있습니다.</translation>
    </message>
    <message>
        <source>There is no text to select.</source>
        <translation>선택할 텍스트가 없습니다.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be copied.</source>
        <translation>이 종류의 일정은 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be cut.</source>
        <translation>이 종류의 일정은 잘라낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Toggle Left Sidebar</source>
        <translation>왼쪽 사이드바 전환</translation>
    </message>
    <message>
        <source>Toggle Right Sidebar</source>
        <translation>오른쪽 사이드바 전환</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>이동 시간</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 실행 취소</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>주 보기</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>근무 위치</translation>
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
        <translation>자동</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Orvu can start without a window when you log in, so event reminders arrive even while it is closed.</source>
        <translation>Orvu는 로그인할 때 창 없이 시작할 수 있으므로, 창을 닫아 두어도 일정 미리 알림이 도착합니다.</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>로그인 시 백그라운드에서 실행</translation>
    </message>
    <message>
        <source>Run in the background at login?</source>
        <translation>로그인할 때 백그라운드에서 실행할까요?</translation>
    </message>
</context>
<context>
    <name>AvailabilityFinder</name>
    <message>
        <source>A selected calendar belongs to an account that is no longer connected. Reconnect it and try again.</source>
        <translation>선택한 캘린더가 더 이상 연결되어 있지 않은 계정에 속해 있습니다. 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Reconnect %2 or turn this calendar off in the sidebar.</source>
        <translation>%1에 접근할 수 없습니다. %2을(를) 다시 연결하거나 사이드바에서 이 캘린더를 끄세요.</translation>
    </message>
    <message numerus="yes">
        <source>Couldn&apos;t access %n calendars in %1. Reconnect this Google account or turn those calendars off in the sidebar.</source>
        <translation>
            <numerusform>%1의 캘린더 %n개에 접근할 수 없습니다. 이 Google 계정을 다시 연결하거나 사이드바에서 해당 캘린더를 끄세요.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability. %1</source>
        <translation>가능한 시간을 가져오지 못했습니다. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Reconnect this Google account and try again.</source>
        <translation>%1을(를) 포함할 수 없습니다. 이 Google 계정을 다시 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>연결된 Google 계정 없음</translation>
    </message>
    <message>
        <source>No visible calendars</source>
        <translation>표시된 캘린더 없음</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>CalendarLabWeekCanvas</name>
    <message>
        <source>Experimental week · Read-only · Simplified event tiles; tasks and secondary time zone are not shown</source>
        <translation>실험적 주 보기 · 읽기 전용 · 간소화된 일정 타일, 할 일과 보조 시간대는 표시되지 않음</translation>
    </message>
</context>
<context>
    <name>CalendarListContent</name>
    <message>
        <source>Birthdays</source>
        <translation>생일</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the calendar from the list: </source>
        <translation>목록에서 캘린더를 제거할 수 없음: </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the calendar order: </source>
        <translation>캘린더 순서를 저장할 수 없음: </translation>
    </message>
    <message>
        <source>Couldn&apos;t show the removed calendars: </source>
        <translation>제거된 캘린더를 표시할 수 없음: </translation>
    </message>
    <message>
        <source>Couldn&apos;t update the task list: </source>
        <translation>할 일 목록을 업데이트할 수 없음: </translation>
    </message>
    <message>
        <source>Default calendar</source>
        <translation>기본 캘린더</translation>
    </message>
    <message>
        <source>Delete Calendar…</source>
        <translation>캘린더 삭제…</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>“%1”을(를) 삭제할까요?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up calendars: they have no settings at Google.</source>
        <translation>데모 모드에서는 가상의 캘린더가 표시됩니다. Google에는 설정이 없습니다.</translation>
    </message>
    <message>
        <source>Event blocking</source>
        <translation>일정 차단</translation>
    </message>
    <message>
        <source>Google Calendar settings</source>
        <translation>Google Calendar 설정</translation>
    </message>
    <message>
        <source>Make default calendar</source>
        <translation>기본 캘린더로 설정</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu가 이 컴퓨터에 변경 사항을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>목록에서 제거</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Show all calendars</source>
        <translation>모든 캘린더 표시</translation>
    </message>
    <message>
        <source>Show only this calendar</source>
        <translation>이 캘린더만 표시</translation>
    </message>
    <message>
        <source>Show removed calendars</source>
        <translation>제거된 캘린더 표시</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>Use the shared color</source>
        <translation>공유 색상 사용</translation>
    </message>
</context>
<context>
    <name>CalendarListSidebar</name>
    <message>
        <source>Delete Calendar</source>
        <translation>캘린더 삭제</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>초대</translation>
    </message>
    <message>
        <source>This permanently deletes the calendar and all its events for everyone it is shared with. This can&apos;t be undone.</source>
        <translation>공유된 모든 사람에게서 캘린더와 그 안의 모든 일정이 영구적으로 삭제됩니다. 이 작업은 실행 취소할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CalendarOutline</name>
    <message>
        <source>New Calendar</source>
        <translation>새 캘린더</translation>
    </message>
    <message>
        <source>Toggle visibility</source>
        <translation>표시/숨기기 전환</translation>
    </message>
</context>
<context>
    <name>CalendarRenderData</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1~%2</translation>
    </message>
</context>
<context>
    <name>DataMaintenance</name>
    <message>
        <source>Data Operation Failed</source>
        <translation>데이터 작업 실패</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DeveloperConfirmations</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Crash Now</source>
        <translation>지금 충돌</translation>
    </message>
    <message>
        <source>Freeze for 3 Seconds</source>
        <translation>3초 동안 멈추기</translation>
    </message>
    <message>
        <source>The app will intentionally stop responding for three seconds so %1 can validate app-hang reporting.</source>
        <translation>%1이(가) 앱 멈춤 보고를 검증할 수 있도록 앱이 의도적으로 3초 동안 응답을 멈춥니다.</translation>
    </message>
    <message>
        <source>The app will intentionally terminate so %1 can validate crash handling and symbolication.</source>
        <translation>%1이(가) 충돌 처리와 심볼 변환을 검증할 수 있도록 앱이 의도적으로 종료됩니다.</translation>
    </message>
    <message>
        <source>Trigger diagnostics test crash?</source>
        <translation>진단용 테스트 충돌을 일으킬까요?</translation>
    </message>
    <message>
        <source>Trigger diagnostics test hang?</source>
        <translation>진단용 테스트 멈춤을 일으킬까요?</translation>
    </message>
</context>
<context>
    <name>DeveloperMenu</name>
    <message>
        <source>Developer</source>
        <translation>개발자</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>실험적 기능</translation>
    </message>
    <message>
        <source>Large store: %1 calendars, %2 events, %3 with attendees, %4 recurring</source>
        <translation>대형 저장소: 캘린더 %1개, 일정 %2개, 참석자 있음 %3개, 반복 %4개</translation>
    </message>
    <message>
        <source>No large store counted</source>
        <translation>집계된 대형 저장소 없음</translation>
    </message>
    <message>
        <source>Refresh Large Store Counts</source>
        <translation>대형 저장소 집계 새로 고침</translation>
    </message>
    <message>
        <source>Show Responsiveness Report…</source>
        <translation>응답성 보고서 표시…</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Start Responsiveness Recording</source>
        <translation>응답성 기록 시작</translation>
    </message>
    <message>
        <source>Stop Responsiveness Recording</source>
        <translation>응답성 기록 중지</translation>
    </message>
    <message>
        <source>Trigger Test Crash…</source>
        <translation>테스트 충돌 일으키기…</translation>
    </message>
    <message>
        <source>Trigger Test Hang…</source>
        <translation>테스트 멈춤 일으키기…</translation>
    </message>
    <message>
        <source>Week Renderer</source>
        <translation>주 보기 렌더러</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1에는 편집 가능한 기본 Google Calendar가 필요합니다.</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>바쁨</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Calendar default notifications</source>
        <translation>캘린더 기본 알림</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>연락처 접근이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>사용자 지정...</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>기본 공개 범위</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>반복 안 함</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>마감</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>매년</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>집중 시간</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>한가함</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Location access is off</source>
        <translation>위치 접근이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>No notification</source>
        <translation>알림 없음</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message numerus="yes">
        <source>Notify %n minutes before</source>
        <translation>
            <numerusform>%n분 전에 알림</numerusform>
        </translation>
    </message>
    <message>
        <source>Notify at event time</source>
        <translation>일정 시간에 알림</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Orvu can include people saved on this computer. You can still type any email address or use Google suggestions without this access.</source>
        <translation>Orvu는 이 컴퓨터에 저장된 사람을 포함할 수 있습니다. 이 접근 권한이 없어도 아무 이메일 주소나 입력하거나 Google 추천을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Orvu uses your current location to estimate when to leave for this event.</source>
        <translation>Orvu는 현재 위치를 사용하여 이 일정에 출발할 시간을 예상합니다.</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>부재중</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>비공개</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>공개</translation>
    </message>
    <message>
        <source>Review Settings</source>
        <translation>설정 검토</translation>
    </message>
    <message>
        <source>Starts in %1 · ends in %2</source>
        <translation>시작: %1 · 종료: %2</translation>
    </message>
    <message>
        <source>Suggest people from Contacts</source>
        <translation>연락처에서 사람 추천</translation>
    </message>
    <message>
        <source>The event will still be saved. You can enable location services for Orvu in your desktop&apos;s settings if you want leave-time alerts.</source>
        <translation>일정은 그대로 저장됩니다. 출발 시간 알림을 받으려면 데스크톱 설정에서 Orvu의 위치 서비스를 켜세요.</translation>
    </message>
    <message>
        <source>Times are in %1</source>
        <translation>시간 기준: %1</translation>
    </message>
    <message>
        <source>Turn on leave-time alerts</source>
        <translation>출발 시간 알림 켜기</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>근무 위치</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>게스트를 계속 직접 추가하거나 설정에서 Orvu의 연락처 접근을 켤 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>EventActionHandler</name>
    <message>
        <source>Action failed.</source>
        <translation>작업에 실패했습니다.</translation>
    </message>
</context>
<context>
    <name>EventContextMenu</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>모든 일정</translation>
    </message>
    <message>
        <source>Block on calendar</source>
        <translation>캘린더에 차단</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>캘린더 색상</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Create event</source>
        <translation>일정 만들기</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>참석자에게 이메일 보내기</translation>
    </message>
    <message>
        <source>Event color</source>
        <translation>일정 색상</translation>
    </message>
    <message>
        <source>Move to Calendar</source>
        <translation>캘린더로 이동</translation>
    </message>
    <message>
        <source>Paste event</source>
        <translation>일정 붙여넣기</translation>
    </message>
    <message>
        <source>Propose new time</source>
        <translation>새 시간 제안</translation>
    </message>
    <message>
        <source>Running late…</source>
        <translation>늦을 예정…</translation>
    </message>
    <message>
        <source>Show as Regular Event</source>
        <translation>일반 일정으로 표시</translation>
    </message>
    <message>
        <source>Show as Routine</source>
        <translation>루틴으로 표시</translation>
    </message>
    <message>
        <source>This Event</source>
        <translation>이 일정</translation>
    </message>
    <message>
        <source>This and Future Events</source>
        <translation>이 일정 및 향후 일정</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>차단 해제</translation>
    </message>
    <message>
        <source>✓ Calendar color</source>
        <translation>✓ 캘린더 색상</translation>
    </message>
</context>
<context>
    <name>EventDetailPopover</name>
    <message>
        <source>Birthdays</source>
        <translation>생일</translation>
    </message>
</context>
<context>
    <name>EventEditorModel</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 및 %2</translation>
    </message>
    <message>
        <source>%1 busy then</source>
        <translation>%1: 이 시간에 바쁨</translation>
    </message>
    <message>
        <source>Declined because I am out of office</source>
        <translation>부재중이라 거절합니다</translation>
    </message>
    <message>
        <source>Declined because I need to focus</source>
        <translation>집중해야 해서 거절합니다</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>집중 시간</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>집</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>사무실</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Focus Time series. No changes were saved.</source>
        <translation>Orvu가 집중 시간 시리즈를 불러오지 못했습니다. 변경 사항이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Out of Office series. No changes were saved.</source>
        <translation>Orvu가 부재중 시리즈를 불러오지 못했습니다. 변경 사항이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Working Location series. No changes were saved.</source>
        <translation>Orvu가 근무 위치 시리즈를 불러오지 못했습니다. 변경 사항이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the birthday series. No changes were saved.</source>
        <translation>Orvu가 생일 시리즈를 불러오지 못했습니다. 변경 사항이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the complete recurring series. No changes were saved.</source>
        <translation>Orvu가 반복 시리즈 전체를 불러오지 못했습니다. 변경 사항이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu가 반복 시리즈를 불러오지 못했습니다. 변경 사항이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Other location</source>
        <translation>다른 위치</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>부재중</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>근무 위치</translation>
    </message>
</context>
<context>
    <name>EventInspectorForm</name>
    <message>
        <source>Birthday</source>
        <translation>생일</translation>
    </message>
    <message>
        <source>Delete Event…</source>
        <translation>일정 삭제…</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>집중 시간</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>초대</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>새 일정</translation>
    </message>
    <message>
        <source>Open in editor…</source>
        <translation>편집기에서 열기…</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>부재중</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>근무 위치</translation>
    </message>
</context>
<context>
    <name>EventTitleSuggestion</name>
    <message>
        <source>Child</source>
        <translation>자녀</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>집중: %1</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>부모</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>형제자매</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>누군가</translation>
    </message>
    <message>
        <source>Wife/Husband</source>
        <translation>배우자</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>업무</translation>
    </message>
</context>
<context>
    <name>FocusBlockInspectorRows</name>
    <message>
        <source>(No title)</source>
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>집중 블록</translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>이 할 일에 집중</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>블록 열기</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>할 일 열기</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>비공개</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>블록 제거</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>집중 블록 중지</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>할 일</translation>
    </message>
</context>
<context>
    <name>FocusBlockNotificationRequest</name>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · %2까지</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — 완료했나요?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>집중 블록 종료</translation>
    </message>
    <message>
        <source>Focus: %1 · until %2</source>
        <translation>집중: %1 · %2까지</translation>
    </message>
</context>
<context>
    <name>FocusBlockPrompts</name>
    <message>
        <source>(No title)</source>
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>Created as a busy block — this calendar doesn&apos;t allow Focus Time.</source>
        <translation>바쁨 블록으로 만들었습니다 — 이 캘린더에서는 집중 시간을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n upcoming blocks too?</source>
        <translation>
            <numerusform>다가오는 블록 %n개도 삭제할까요?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the %1 block too?</source>
        <translation>%1 블록도 삭제할까요?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n upcoming blocks?</source>
        <translation>
            <numerusform>다가오는 블록 %n개를 제거할까요?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove the %1 block?</source>
        <translation>%1 블록을 제거할까요?</translation>
    </message>
    <message>
        <source>“%1” is done. Its upcoming Focus time stays on your calendar unless you remove it.</source>
        <translation>“%1”을(를) 완료했습니다. 다가오는 집중 시간은 제거하지 않는 한 캘린더에 남아 있습니다.</translation>
    </message>
    <message>
        <source>“%1” was deleted. Its upcoming Focus time stays on your calendar unless you delete it.</source>
        <translation>“%1”이(가) 삭제되었습니다. 다가오는 집중 시간은 삭제하지 않는 한 캘린더에 남아 있습니다.</translation>
    </message>
</context>
<context>
    <name>FocusBlocks</name>
    <message>
        <source>Schedule Focus Blocks</source>
        <translation>집중 블록 예약</translation>
    </message>
</context>
<context>
    <name>FocusPlanning</name>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>블록 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>All conflicting invitations</source>
        <translation>충돌하는 모든 초대</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>바쁨</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>바쁨 블록</translation>
    </message>
    <message>
        <source>Busy with %1. Drag a wider range.</source>
        <translation>바쁨: %1. 더 넓은 범위를 드래그하세요.</translation>
    </message>
    <message>
        <source>Do not decline</source>
        <translation>거절 안 함</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>집중 시간</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>집중: %1</translation>
    </message>
    <message>
        <source>New conflicting invitations</source>
        <translation>충돌하는 새 초대</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>예약</translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation>%1 예약</translation>
    </message>
    <message numerus="yes">
        <source>Schedule %n Blocks</source>
        <translation>
            <numerusform>블록 %n개 예약</numerusform>
        </translation>
    </message>
    <message>
        <source>Skips %1</source>
        <translation>건너뜀: %1</translation>
    </message>
    <message>
        <source>Starts %1 (now %2)</source>
        <translation>시작: %1(현재 %2)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>내일</translation>
    </message>
</context>
<context>
    <name>FocusSchedulePopover</name>
    <message>
        <source>(No title)</source>
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>블록</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>%1 블록 만들기</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>바쁨 블록</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Focus Time · declines new invites</source>
        <translation>집중 시간 · 새 초대 거절</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>%1(으)로 이동</translation>
    </message>
    <message>
        <source>Other time…</source>
        <translation>다른 시간…</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>뽀모도로 자동 시작</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>When</source>
        <translation>일시</translation>
    </message>
</context>
<context>
    <name>FocusSessionLog</name>
    <message>
        <source>The focus history could not be cleared. Nothing was deleted; please try again.</source>
        <translation>집중 기록을 지울 수 없습니다. 아무것도 삭제되지 않았습니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>종일 일정 %n개 더</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>, all day</source>
        <translation>, 종일</translation>
    </message>
    <message>
        <source>Set work location</source>
        <translation>근무 위치 설정</translation>
    </message>
    <message>
        <source>Set working location for %1</source>
        <translation>%1의 근무 위치 설정</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Don&apos;t send</source>
        <translation>보내지 않기</translation>
    </message>
    <message>
        <source>Guests can get an email about the new time. This is asked once while this event is open.</source>
        <translation>게스트에게 새 시간을 이메일로 알릴 수 있습니다. 이 일정이 열려 있는 동안 한 번만 묻습니다.</translation>
    </message>
    <message>
        <source>Notify guests?</source>
        <translation>게스트에게 알릴까요?</translation>
    </message>
    <message>
        <source>Send updates</source>
        <translation>업데이트 보내기</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>All events in the series</source>
        <translation>시리즈의 모든 일정</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>변경 사항을 이 회차에만 적용할까요, 아니면 시리즈의 모든 일정에 적용할까요? 시리즈의 날짜는 그대로 유지되고, 편집한 시각과 기간만 반영됩니다.</translation>
    </message>
    <message>
        <source>Awaiting response</source>
        <translation>응답 대기 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Custom Link</source>
        <translation>사용자 지정 링크</translation>
    </message>
    <message>
        <source>Custom Link…</source>
        <translation>사용자 지정 링크…</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>거절함</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>미정</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>주최자</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>반복 일정에 응답</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>이 일정만</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>반복 일정입니다</translation>
    </message>
    <message>
        <source>You</source>
        <translation>나</translation>
    </message>
</context>
<context>
    <name>InspectorLengthPopup</name>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1시간</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15분</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2시간</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45분</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
</context>
<context>
    <name>InvitationAlerts</name>
    <message>
        <source>%1 invited you to %2 — %3</source>
        <translation>%1님이 %2에 초대했습니다 — %3</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>새 초대</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>누군가</translation>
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
            <numerusform>%n회, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>보낸 사람: %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>모두 무시</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>무시됨</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새 초대</translation>
    </message>
    <message>
        <source>No ignored invitations</source>
        <translation>무시한 초대 없음</translation>
    </message>
    <message>
        <source>No invitations to answer</source>
        <translation>응답할 초대 없음</translation>
    </message>
    <message>
        <source>Show more (%1/%2)</source>
        <translation>더 보기(%1/%2)</translation>
    </message>
    <message>
        <source>Unignore</source>
        <translation>무시 해제</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>5 days view</source>
        <translation>5일 보기</translation>
    </message>
    <message>
        <source>7 days view</source>
        <translation>7일 보기</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>All shortcuts</source>
        <translation>모든 단축키</translation>
    </message>
    <message>
        <source>Day view</source>
        <translation>일 보기</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>일정 편집</translation>
    </message>
    <message>
        <source>Fewer shortcuts</source>
        <translation>단축키 줄여 보기</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>집중 시간</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>날짜로 이동</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>월 보기</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>새 일정</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>다음 범위</translation>
    </message>
    <message>
        <source>Previous range</source>
        <translation>이전 범위</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Share availability</source>
        <translation>가능한 시간 공유</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>주 보기</translation>
    </message>
</context>
<context>
    <name>LargeDatasetDebugLaunchView</name>
    <message>
        <source>Attach a profiler now, then open the calendar UI.</source>
        <translation>지금 프로파일러를 연결한 다음 캘린더 UI를 여세요.</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>참석자</translation>
    </message>
    <message>
        <source>Automatic sync, push, tray polling, and startup widget export are paused in this debug store.</source>
        <translation>이 디버그 저장소에서는 자동 동기화, 푸시, 트레이 폴링, 시작 시 위젯 내보내기가 일시 중지됩니다.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>집계</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Large Dataset Debug Ready</source>
        <translation>대용량 데이터 세트 디버그 준비됨</translation>
    </message>
    <message>
        <source>Open Calendar UI</source>
        <translation>캘린더 UI 열기</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>저장소</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>LocalRepeatRefusal</name>
    <message>
        <source>This repeat of “%1” can be changed on its own once your calendar has synced. To change every repeat, open the series&apos; first event.</source>
        <translation>“%1”의 이 회차는 캘린더가 동기화된 후 개별적으로 변경할 수 있습니다. 모든 회차를 변경하려면 시리즈의 첫 번째 일정을 여세요.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calendar could not refresh. Retry</source>
        <translation>캘린더를 새로 고치지 못했습니다. 다시 시도</translation>
    </message>
    <message>
        <source>Connect a Google account to add a calendar.</source>
        <translation>캘린더를 추가하려면 Google 계정을 연결하세요.</translation>
    </message>
    <message>
        <source>Import .ics</source>
        <translation>.ics 가져오기</translation>
    </message>
    <message>
        <source>Opening your calendar…</source>
        <translation>캘린더를 여는 중…</translation>
    </message>
    <message>
        <source>Orvu could not open your calendar.</source>
        <translation>Orvu가 캘린더를 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Orvu is still opening your calendar.</source>
        <translation>Orvu가 아직 캘린더를 여는 중입니다.</translation>
    </message>
    <message>
        <source>Orvu moves the damaged calendar data aside, where it stays, and starts with empty calendar data. Your Google calendars come back with the next sync; changes that were not sent to Google yet stay only in the file set aside.</source>
        <translation>Orvu는 손상된 캘린더 데이터를 다른 곳으로 옮겨 보관하고 빈 캘린더 데이터로 시작합니다. Google 캘린더는 다음 동기화 때 돌아옵니다. 아직 Google에 보내지 않은 변경 사항은 옮겨 둔 파일에만 남습니다.</translation>
    </message>
    <message>
        <source>Restore Last Backup</source>
        <translation>마지막 백업 복원</translation>
    </message>
    <message>
        <source>Start Afresh</source>
        <translation>새로 시작</translation>
    </message>
    <message>
        <source>Start Afresh…</source>
        <translation>새로 시작…</translation>
    </message>
    <message>
        <source>Start with Empty Calendar Data?</source>
        <translation>빈 캘린더 데이터로 시작할까요?</translation>
    </message>
    <message>
        <source>The month view is not part of this build yet. Switch to Day or Week to see your events.</source>
        <translation>이 빌드에는 아직 월 보기가 없습니다. 일정을 보려면 일 보기나 주 보기로 전환하세요.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>MainWindowAvailability</name>
    <message>
        <source>No Google account connected</source>
        <translation>연결된 Google 계정 없음</translation>
    </message>
</context>
<context>
    <name>MainWindowBlocking</name>
    <message numerus="yes">
        <source>Block %n events?</source>
        <translation>
            <numerusform>일정 %n개를 차단할까요?</numerusform>
        </translation>
    </message>
    <message>
        <source>Block All</source>
        <translation>모두 차단</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>세부 정보 복사</translation>
    </message>
    <message>
        <source>Copy event details to another account?</source>
        <translation>일정 세부 정보를 다른 계정에 복사할까요?</translation>
    </message>
    <message>
        <source>The blocking events in “%1” (%2) will show the title, location and notes. Anyone who can see that calendar can read them.</source>
        <translation>“%1”(%2)의 차단 일정에 제목, 위치, 메모가 표시됩니다. 해당 캘린더를 볼 수 있는 사람은 누구나 이를 읽을 수 있습니다.</translation>
    </message>
    <message numerus="yes">
        <source>This creates %n new events in “%1”.</source>
        <translation>
            <numerusform>“%1”에 새 일정 %n개가 만들어집니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindowPopovers</name>
    <message>
        <source>Find a Time</source>
        <translation>시간 찾기</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Break</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>No events for today!</source>
        <translation>오늘 일정이 없습니다!</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>곧 종료</translation>
    </message>
    <message>
        <source>ends in %1h %2m</source>
        <translation>%1시간 %2분 후 종료</translation>
    </message>
    <message>
        <source>ends in %1m</source>
        <translation>%1분 후 종료</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <translation>%1시간 %2분 후</translation>
    </message>
    <message>
        <source>in %1m</source>
        <translation>%1분 후</translation>
    </message>
    <message>
        <source>in &lt;1m</source>
        <translation>1분 이내</translation>
    </message>
    <message>
        <source>now</source>
        <translation>지금</translation>
    </message>
</context>
<context>
    <name>MenuBarQuickAddView</name>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add a date or time, e.g. “tomorrow 7pm”</source>
        <translation>날짜나 시간 추가(예: “내일 오후 7시”)</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>종일</translation>
    </message>
    <message>
        <source>Connect a Google account to add events.</source>
        <translation>일정을 추가하려면 Google 계정을 연결하세요.</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>새 일정</translation>
    </message>
    <message>
        <source>New event — Lunch tomorrow 12pm</source>
        <translation>새 일정 — 내일 낮 12시 점심</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu가 아직 캘린더 저장소를 여는 중입니다. 잠시 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>MonthAgendaWidgetView</name>
    <message>
        <source>No upcoming events</source>
        <translation>다가오는 일정 없음</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message>
        <source>, all day</source>
        <translation>, 종일</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>미완료로 표시</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>완료로 표시</translation>
    </message>
    <message>
        <source>Working location, %1</source>
        <translation>근무 위치, %1</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거절</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>참석자에게 이메일 보내기</translation>
    </message>
    <message>
        <source>Join Call</source>
        <translation>통화 참가</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>미정</translation>
    </message>
    <message>
        <source>New invitation</source>
        <translation>새 초대</translation>
    </message>
    <message>
        <source>Running late (5 min)</source>
        <translation>늦을 예정(5분)</translation>
    </message>
    <message>
        <source>Snooze 15 min</source>
        <translation>15분 후 다시 알림</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>5분 후 다시 알림</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>출발할 시간</translation>
    </message>
    <message>
        <source>Upcoming call</source>
        <translation>곧 시작하는 통화</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>곧 시작하는 일정</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 및 %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n calendars</source>
        <translation>
            <numerusform>캘린더 %n개 중 %1개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>캘린더 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps remaining</source>
        <translation>
            <numerusform>%n단계 남음</numerusform>
        </translation>
    </message>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>몇 가지 익명 집계(IP, 계정, 캘린더 데이터 제외). 기본적으로 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Add your calendar</source>
        <translation>캘린더 추가</translation>
    </message>
    <message>
        <source>By continuing, you agree to our %1.</source>
        <translation>계속하면 %1에 동의하는 것으로 간주됩니다.</translation>
    </message>
    <message>
        <source>Checking invitations</source>
        <translation>초대 확인 중</translation>
    </message>
    <message>
        <source>Choose how Orvu helps you. You can change these settings later.</source>
        <translation>Orvu가 도와줄 방식을 선택하세요. 이 설정은 나중에 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Connect Google Calendar from the sidebar to see and add your events. Choose how Orvu helps you; you can change these settings later.</source>
        <translation>사이드바에서 Google Calendar를 연결하면 일정을 보고 추가할 수 있습니다. Orvu가 도와줄 방식을 선택하세요. 이 설정은 나중에 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Connect once to see your events and get started.</source>
        <translation>한 번만 연결하면 일정을 보고 바로 시작할 수 있습니다.</translation>
    </message>
    <message>
        <source>Connect your account. You&apos;re ready.</source>
        <translation>계정을 연결하면 준비가 끝납니다.</translation>
    </message>
    <message>
        <source>Connecting to Google</source>
        <translation>Google에 연결 중</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>연락처 접근이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Continue as %1</source>
        <translation>%1(으)로 계속</translation>
    </message>
    <message>
        <source>Continue as Google account</source>
        <translation>Google 계정으로 계속</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Google로 계속</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>계정, 기기 이름, 캘린더 데이터가 포함되지 않은 충돌 및 멈춤 보고서. 기본적으로 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Don&apos;t miss upcoming events.</source>
        <translation>다가오는 일정을 놓치지 마세요.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Downloading your calendars</source>
        <translation>캘린더 다운로드 중</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Enable Contacts access in Settings.</source>
        <translation>설정에서 연락처 접근을 켜세요.</translation>
    </message>
    <message>
        <source>Enable notifications for Orvu in Settings.</source>
        <translation>설정에서 Orvu 알림을 켜세요.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>Faster Calendar Updates</source>
        <translation>더 빠른 캘린더 업데이트</translation>
    </message>
    <message>
        <source>Faster calendar updates</source>
        <translation>더 빠른 캘린더 업데이트</translation>
    </message>
    <message>
        <source>Find people in your Contacts app.</source>
        <translation>연락처 앱에서 사람을 찾습니다.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>Get changes from Google right away.</source>
        <translation>Google의 변경 사항을 즉시 가져옵니다.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Google 계정</translation>
    </message>
    <message>
        <source>Google notifies our server to wake your computer. Events sync directly from Google.</source>
        <translation>Google이 저희 서버에 알려 컴퓨터를 깨웁니다. 일정은 Google에서 직접 동기화됩니다.</translation>
    </message>
    <message>
        <source>Google sign-in tokens are stored on your device.</source>
        <translation>Google 로그인 토큰은 기기에 저장됩니다.</translation>
    </message>
    <message>
        <source>Looking for your calendars</source>
        <translation>캘린더 찾는 중</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>회의 미리 알림</translation>
    </message>
    <message>
        <source>No IP, account or calendar data. Off by default.</source>
        <translation>IP, 계정, 캘린더 데이터는 포함되지 않습니다. 기본적으로 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>No account or calendar data. Off by default.</source>
        <translation>계정이나 캘린더 데이터는 포함되지 않습니다. 기본적으로 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>No calendar is connected</source>
        <translation>연결된 캘린더 없음</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>알림이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>충돌 보고서 보내기</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <translation>설정 진행 상황</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>익명 사용 통계 공유</translation>
    </message>
    <message>
        <source>Show reminders and invitation updates on this device.</source>
        <translation>이 기기에 미리 알림과 초대 업데이트를 표시합니다.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>나중에 하기</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>서비스 약관</translation>
    </message>
    <message>
        <source>The calendar refresh did not finish. Check your connection and try again.</source>
        <translation>캘린더 새로 고침이 완료되지 않았습니다. 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>View and manage your calendar events.</source>
        <translation>캘린더 일정을 보고 관리합니다.</translation>
    </message>
    <message>
        <source>Welcome to Orvu</source>
        <translation>Orvu에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>You can also skip this step and use Orvu without an account.</source>
        <translation>이 단계를 건너뛰고 계정 없이 Orvu를 사용할 수도 있습니다.</translation>
    </message>
    <message>
        <source>You can change these settings later.</source>
        <translation>이 설정은 나중에 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Your Google Calendar, at home on your desktop.</source>
        <translation>Google Calendar를 데스크톱에서 편안하게.</translation>
    </message>
    <message>
        <source>Your Google Calendar.
At home on your desktop.</source>
        <translation>내 Google Calendar를
데스크톱에서 편안하게.</translation>
    </message>
    <message>
        <source>Your calendar is ready</source>
        <translation>캘린더가 준비되었습니다</translation>
    </message>
</context>
<context>
    <name>OrvuAccounts</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Orvu couldn’t finish connecting your Google account. Please try again.</source>
        <translation>Orvu가 Google 계정 연결을 완료하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Orvu couldn’t sign out %1. Its local calendar data was not removed. %2</source>
        <translation>Orvu가 %1에서 로그아웃하지 못했습니다. 로컬 캘린더 데이터는 제거되지 않았습니다. %2</translation>
    </message>
    <message>
        <source>Orvu removed %1 from this computer, but couldn’t tell Google to end its access to the account. You can remove Orvu’s access in your Google Account’s security settings.</source>
        <translation>Orvu가 이 컴퓨터에서 %1을(를) 제거했지만, 계정 접근을 종료하도록 Google에 알리지 못했습니다. Google 계정의 보안 설정에서 Orvu의 접근 권한을 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>Orvu signed out %1, but its local calendar data could not be removed. %2</source>
        <translation>Orvu가 %1에서 로그아웃했지만 로컬 캘린더 데이터를 제거하지 못했습니다. %2</translation>
    </message>
    <message>
        <source>Sign-in was canceled.</source>
        <translation>로그인이 취소되었습니다.</translation>
    </message>
    <message>
        <source>This copy of Orvu has no Google sign-in set up yet. To connect Google Calendar, add your own Google client in Settings › Accounts.</source>
        <translation>이 Orvu에는 아직 Google 로그인이 설정되어 있지 않습니다. Google Calendar에 연결하려면 설정 › 계정에서 직접 만든 Google 클라이언트를 추가하세요.</translation>
    </message>
    <message>
        <source>Your computer seems to be offline. Check your internet connection, then try again.</source>
        <translation>컴퓨터가 오프라인 상태인 것 같습니다. 인터넷 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>OrvuAutomation</name>
    <message>
        <source>%1 doesn’t invite you, so Orvu has no answer to give.</source>
        <translation>%1에 초대받지 않았으므로 Orvu가 응답할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 has no meeting link to join.</source>
        <translation>%1에는 참가할 회의 링크가 없습니다.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>수락</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>수락함</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>할 일 추가</translation>
    </message>
    <message>
        <source>Add an email address for %1 to invite them.</source>
        <translation>%1님을 초대하려면 이메일 주소를 추가하세요.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>Changing All Day for an entire recurring series isn’t supported yet. No changes were saved.</source>
        <translation>반복 시리즈 전체의 종일 설정 변경은 아직 지원하지 않습니다. 변경 사항이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>확정됨</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>일정 만들기</translation>
    </message>
    <message>
        <source>Create this event and invite its guests?</source>
        <translation>이 일정을 만들고 게스트를 초대할까요?</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거절</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>거절함</translation>
    </message>
    <message>
        <source>Delete this event from Orvu?</source>
        <translation>Orvu에서 이 일정을 삭제할까요?</translation>
    </message>
    <message>
        <source>Event added in Orvu.</source>
        <translation>Orvu에 일정을 추가했습니다.</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>회의 참가</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>미정</translation>
    </message>
    <message>
        <source>More than one task list is named %1. Specify its account or list ID.</source>
        <translation>이름이 %1인 할 일 목록이 여러 개 있습니다. 계정 또는 목록 ID를 지정하세요.</translation>
    </message>
    <message>
        <source>No Google account is connected to Orvu.</source>
        <translation>Orvu에 연결된 Google 계정이 없습니다.</translation>
    </message>
    <message>
        <source>Opened Quick Add in Orvu.</source>
        <translation>Orvu에서 빠른 추가를 열었습니다.</translation>
    </message>
    <message>
        <source>Opening the meeting.</source>
        <translation>회의를 여는 중입니다.</translation>
    </message>
    <message>
        <source>Orvu can answer an invitation only with “accepted”, “declined” or “tentative”, not %1.</source>
        <translation>Orvu는 초대에 “수락”, “거절”, “미정”으로만 응답할 수 있으며 %1(으)로는 응답할 수 없습니다.</translation>
    </message>
    <message>
        <source>Orvu can change this event or the whole series. Choose one of them.</source>
        <translation>Orvu는 이 일정 또는 시리즈 전체를 변경할 수 있습니다. 둘 중 하나를 선택하세요.</translation>
    </message>
    <message>
        <source>Orvu can delete one event at a time from automation. Open Orvu to change a whole series.</source>
        <translation>자동화에서는 한 번에 일정 하나만 삭제할 수 있습니다. 시리즈 전체를 변경하려면 Orvu를 여세요.</translation>
    </message>
    <message>
        <source>Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat rules aren’t supported.</source>
        <translation>Orvu는 일정을 매일, 매주, 매월, 매년 반복할 수 있습니다. 다른 반복 규칙은 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Orvu cannot add images, tags, URLs, flags, recurrence, sections, or location triggers to Google Tasks.</source>
        <translation>Orvu는 Google Tasks에 이미지, 태그, URL, 깃발, 반복, 섹션, 위치 트리거를 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Orvu can’t add events to that calendar. Choose a calendar you can edit.</source>
        <translation>해당 캘린더에는 일정을 추가할 수 없습니다. 편집할 수 있는 캘린더를 선택하세요.</translation>
    </message>
    <message>
        <source>Orvu can’t change this kind of event from automation. Open Orvu to edit it.</source>
        <translation>이 종류의 일정은 자동화에서 변경할 수 없습니다. 편집하려면 Orvu를 여세요.</translation>
    </message>
    <message>
        <source>Orvu can’t delete %1: you can only read its calendar.</source>
        <translation>%1을(를) 삭제할 수 없습니다. 해당 캘린더는 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Orvu can’t move a recurring series to another calendar from automation. Open Orvu to move it.</source>
        <translation>자동화에서는 반복 시리즈를 다른 캘린더로 옮길 수 없습니다. 옮기려면 Orvu를 여세요.</translation>
    </message>
    <message>
        <source>Orvu could not finish this request.</source>
        <translation>Orvu가 이 요청을 완료하지 못했습니다.</translation>
    </message>
    <message>
        <source>Orvu could not read a date or a title out of %1.</source>
        <translation>Orvu가 %1에서 날짜나 제목을 읽어 내지 못했습니다.</translation>
    </message>
    <message>
        <source>Orvu could not save the event.</source>
        <translation>Orvu가 일정을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Orvu could not save the event: %1</source>
        <translation>Orvu가 일정을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Orvu could not save the task: %1</source>
        <translation>Orvu가 할 일을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Orvu couldn’t hand the meeting link of %1 to the desktop.</source>
        <translation>Orvu가 %1의 회의 링크를 데스크톱에 전달하지 못했습니다.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu가 반복 시리즈를 불러오지 못했습니다. 변경 사항이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu가 일정을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Orvu has no event with identifier %1.</source>
        <translation>Orvu에 식별자가 %1인 일정이 없습니다.</translation>
    </message>
    <message>
        <source>Orvu has no task list named %1.</source>
        <translation>Orvu에 이름이 %1인 할 일 목록이 없습니다.</translation>
    </message>
    <message>
        <source>Orvu has no task list to add this to.</source>
        <translation>Orvu에 이것을 추가할 할 일 목록이 없습니다.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar named %1.</source>
        <translation>Orvu에 이름이 %1인 쓰기 가능한 캘린더가 없습니다.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu에 이것을 추가할 쓰기 가능한 캘린더가 없습니다.</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu가 아직 캘린더 저장소를 여는 중입니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Orvu needs a place name or an address for the location.</source>
        <translation>위치에는 장소 이름이나 주소가 필요합니다.</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>빠른 추가</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>일정에 응답</translation>
    </message>
    <message>
        <source>Response saved in Orvu.</source>
        <translation>응답을 Orvu에 저장했습니다.</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>내 가능한 시간 표시</translation>
    </message>
    <message>
        <source>Specify both the task list ID and its connected account email.</source>
        <translation>할 일 목록 ID와 연결된 계정 이메일을 모두 지정하세요.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>집중 시작</translation>
    </message>
    <message>
        <source>Task added in Orvu.</source>
        <translation>Orvu에 할 일을 추가했습니다.</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>할 일 목록</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>미정</translation>
    </message>
    <message>
        <source>That event is no longer in Orvu.</source>
        <translation>해당 일정은 더 이상 Orvu에 없습니다.</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>일정의 종료 시간은 시작 시간보다 뒤여야 합니다.</translation>
    </message>
    <message>
        <source>The event needs a title.</source>
        <translation>일정에 제목이 필요합니다.</translation>
    </message>
    <message>
        <source>The repeat rule belongs to the whole series. Choose all events in the series to change it.</source>
        <translation>반복 규칙은 시리즈 전체에 적용됩니다. 변경하려면 시리즈의 모든 일정을 선택하세요.</translation>
    </message>
    <message>
        <source>The task was saved, but Orvu could not hand it back to the automation.</source>
        <translation>할 일은 저장되었지만 Orvu가 자동화에 결과를 돌려주지 못했습니다.</translation>
    </message>
    <message>
        <source>Today’s Events</source>
        <translation>오늘 일정</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>다가오는 일정</translation>
    </message>
    <message>
        <source>Update this event and notify its guests?</source>
        <translation>이 일정을 업데이트하고 게스트에게 알릴까요?</translation>
    </message>
    <message>
        <source>You can’t change this event. Only its organizer can edit it.</source>
        <translation>이 일정은 변경할 수 없습니다. 주최자만 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source>this guest</source>
        <translation>이 게스트</translation>
    </message>
</context>
<context>
    <name>OrvuCli</name>
    <message>
        <source>%1 (invitation)</source>
        <translation>%1(초대)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>할 일 추가</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>종일</translation>
    </message>
    <message>
        <source>Also draw the answer’s snippet into the PNG file</source>
        <translation>답변의 스니펫도 PNG 파일에 그립니다</translation>
    </message>
    <message>
        <source>Also show the answer as a desktop notification</source>
        <translation>답변을 데스크톱 알림으로도 표시합니다</translation>
    </message>
    <message>
        <source>Also show the day’s sentence as a desktop notification (with the card’s buttons when Orvu is running)</source>
        <translation>그날의 요약 문장을 데스크톱 알림으로도 표시합니다(Orvu가 실행 중이면 카드의 버튼 포함)</translation>
    </message>
    <message>
        <source>Answer for this moment (ISO 8601 with a zone) instead of now</source>
        <translation>지금 대신 이 시점(시간대가 포함된 ISO 8601)에 대해 답변합니다</translation>
    </message>
    <message>
        <source>Asked Orvu to show its window.</source>
        <translation>Orvu에 창을 표시하도록 요청했습니다.</translation>
    </message>
    <message>
        <source>Asked Orvu to show the event.</source>
        <translation>Orvu에 일정을 표시하도록 요청했습니다.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>명령:</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>캘린더 일정 만들기</translation>
    </message>
    <message>
        <source>Creates an event in Orvu, with guests, a repeat rule or a place</source>
        <translation>게스트, 반복 규칙 또는 장소를 지정하여 Orvu에 일정을 만듭니다</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>일정 삭제</translation>
    </message>
    <message>
        <source>Draw the PNG at N pixels a point (1 to 4; 1 when absent)</source>
        <translation>PNG를 포인트당 N픽셀로 그립니다(1~4, 지정하지 않으면 1)</translation>
    </message>
    <message>
        <source>Draw the PNG in dark colours</source>
        <translation>PNG를 어두운 색상으로 그립니다</translation>
    </message>
    <message>
        <source>Draw the snippet’s buttons in the PNG</source>
        <translation>스니펫의 버튼을 PNG에 그립니다</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>오늘 마감</translation>
    </message>
    <message>
        <source>End the options</source>
        <translation>옵션의 끝을 나타냅니다</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed (also when Orvu is not running), 2 bad usage.</source>
        <translation>종료 상태: 0 완료, 1 실패(Orvu가 실행 중이 아닐 때 포함), 2 잘못된 사용법.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Free Time</source>
        <translation>빈 시간</translation>
    </message>
    <message>
        <source>Go ahead without asking</source>
        <translation>묻지 않고 진행합니다</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>회의 참가</translation>
    </message>
    <message>
        <source>List your calendars (from what Orvu last saved; works with Orvu closed)</source>
        <translation>캘린더 목록을 표시합니다(Orvu가 마지막으로 저장한 내용 기준, Orvu가 닫혀 있어도 작동)</translation>
    </message>
    <message>
        <source>No event matches ‘%1’.</source>
        <translation>‘%1’과(와) 일치하는 일정이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>No saved events have the ids %1.</source>
        <translation>
            <numerusform>ID가 %1인 저장된 일정이 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>No upcoming events.</source>
        <translation>다가오는 일정이 없습니다.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>일정 열기</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Orvu 열기</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>옵션:</translation>
    </message>
    <message>
        <source>Orvu did not answer in time.</source>
        <translation>Orvu가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>Orvu gave an answer this orvu-cli cannot read.</source>
        <translation>Orvu가 이 orvu-cli에서 읽을 수 없는 응답을 보냈습니다.</translation>
    </message>
    <message>
        <source>Orvu is not running.</source>
        <translation>Orvu가 실행 중이 아닙니다.</translation>
    </message>
    <message>
        <source>Print results as JSON, failures as a JSON error object</source>
        <translation>결과는 JSON으로, 실패는 JSON 오류 객체로 출력합니다</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>빠른 추가</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>일정에 응답</translation>
    </message>
    <message>
        <source>Schedule Event</source>
        <translation>일정 예약</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>내 가능한 시간 표시</translation>
    </message>
    <message>
        <source>Show the free slots of the coming days</source>
        <translation>앞으로 며칠간의 빈 시간 슬롯을 표시합니다</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>버전을 표시합니다</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>이 도움말을 표시합니다</translation>
    </message>
    <message>
        <source>Show this help; COMMAND --help shows a command&apos;s</source>
        <translation>이 도움말을 표시합니다. COMMAND --help는 해당 명령의 도움말을 표시합니다</translation>
    </message>
    <message>
        <source>Show today’s events (from what Orvu last saved; works with Orvu closed)</source>
        <translation>오늘 일정을 표시합니다(Orvu가 마지막으로 저장한 내용 기준, Orvu가 닫혀 있어도 작동)</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>집중 시작</translation>
    </message>
    <message>
        <source>Start a focus session on the pomodoro timer</source>
        <translation>뽀모도로 타이머에서 집중 세션을 시작합니다</translation>
    </message>
    <message>
        <source>Stop Focus</source>
        <translation>집중 중지</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>할 일 목록</translation>
    </message>
    <message>
        <source>The answer could not be shown as a notification.</source>
        <translation>답변을 알림으로 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture could not be written to ‘%1’ (%2).</source>
        <translation>그림을 ‘%1’에 쓸 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>This answer has no snippet this orvu-cli can draw.</source>
        <translation>이 답변에는 이 orvu-cli가 그릴 수 있는 스니펫이 없습니다.</translation>
    </message>
    <message>
        <source>This answer has no snippet to draw.</source>
        <translation>이 답변에는 그릴 스니펫이 없습니다.</translation>
    </message>
    <message>
        <source>This orvu-cli cannot draw pictures.</source>
        <translation>이 orvu-cli는 그림을 그릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>다가오는 일정</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>사용법: %1</translation>
    </message>
    <message>
        <source>end after N events</source>
        <translation>N회 후 종료</translation>
    </message>
    <message>
        <source>end on this day</source>
        <translation>이 날짜에 종료</translation>
    </message>
    <message>
        <source>events takes --search or ids, not both</source>
        <translation>events에는 --search 또는 ID 중 하나만 지정할 수 있습니다</translation>
    </message>
    <message>
        <source>every N days, weeks, months or years</source>
        <translation>N일, 주, 개월 또는 년마다</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>명령이 지정되지 않았습니다</translation>
    </message>
    <message>
        <source>repeat the event</source>
        <translation>일정 반복</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>%1과(와) 같음</translation>
    </message>
    <message>
        <source>the weekdays a weekly event falls on</source>
        <translation>매주 일정이 있는 요일</translation>
    </message>
    <message>
        <source>unknown command ‘%1’</source>
        <translation>알 수 없는 명령 ‘%1’</translation>
    </message>
    <message>
        <source>unknown option ‘%1’</source>
        <translation>알 수 없는 옵션 ‘%1’</translation>
    </message>
    <message>
        <source>where the event takes place</source>
        <translation>일정이 열리는 장소</translation>
    </message>
</context>
<context>
    <name>OrvuCore</name>
    <message>
        <source>%1 asked for your account&apos;s sign-in again. Sign in and try again.</source>
        <translation>%1에서 계정 로그인을 다시 요청했습니다. 로그인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find it. It may have been deleted elsewhere.</source>
        <translation>%1에서 항목을 찾을 수 없습니다. 다른 곳에서 삭제되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t accept the change.</source>
        <translation>%1에서 변경 사항을 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time. Try again in a moment.</source>
        <translation>%1에서 제시간에 응답하지 않았습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>%1 is getting too many requests. Try again in a few minutes.</source>
        <translation>%1에 요청이 너무 많습니다. 몇 분 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>%1 is having trouble right now. Try again later.</source>
        <translation>%1에 현재 문제가 있습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>%1 refused the change: your account may not have permission for it.</source>
        <translation>%1에서 변경 사항을 거부했습니다. 계정에 해당 권한이 없을 수 있습니다.</translation>
    </message>
    <message>
        <source>%1&apos;s answer couldn&apos;t be read. Try again later.</source>
        <translation>%1의 응답을 읽을 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>%lld no</source>
        <translation>아니요 %lld</translation>
    </message>
    <message>
        <source>%lld yes</source>
        <translation>예 %lld</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld시간</translation>
    </message>
    <message>
        <source>%lldh %lldm before</source>
        <translation>%lld시간 %lld분 전</translation>
    </message>
    <message>
        <source>%lldh %lldmin</source>
        <translation>%lld시간 %lld분</translation>
    </message>
    <message>
        <source>%lldmin</source>
        <translation>%lld분</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>게스트 %n명</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours before</source>
        <translation>
            <numerusform>%n시간 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min before</source>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>%n석</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1일 전</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1시간 전</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>1분 전</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>1주 전</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>2일 전</translation>
    </message>
    <message>
        <source>2 hours before</source>
        <translation>2시간 전</translation>
    </message>
    <message>
        <source>A newer version of Orvu wrote your calendar data. Update Orvu to open it.</source>
        <translation>더 새로운 버전의 Orvu가 캘린더 데이터를 기록했습니다. 열려면 Orvu를 업데이트하세요.</translation>
    </message>
    <message>
        <source>API error (%lld): %@</source>
        <translation>API 오류(%lld): %@</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>종일</translation>
    </message>
    <message>
        <source>Another program is using your calendar data. Close it and try again.</source>
        <translation>다른 프로그램이 캘린더 데이터를 사용하고 있습니다. 해당 프로그램을 닫은 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>At time of event</source>
        <translation>일정 시작 시간</translation>
    </message>
    <message>
        <source>Authentication failed: %@</source>
        <translation>인증 실패: %@</translation>
    </message>
    <message>
        <source>Awaiting</source>
        <translation>응답 대기 중</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>바나나</translation>
    </message>
    <message>
        <source>Basil</source>
        <translation>바질</translation>
    </message>
    <message>
        <source>Blueberry</source>
        <translation>블루베리</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>바쁨</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>캘린더 색상</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>인터넷 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Data error: %@</source>
        <translation>데이터 오류: %@</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>플라밍고</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>집중 시간</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>포도</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>그래파이트</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>집</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>시간 범위</translation>
    </message>
    <message>
        <source>It was changed elsewhere meanwhile. Try again after the next sync.</source>
        <translation>그동안 다른 곳에서 변경되었습니다. 다음 동기화 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>라벤더</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>미정</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>네트워크 오류: %@</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>사무실</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t reach %1. Check your internet connection and try again.</source>
        <translation>Orvu가 %1에 연결하지 못했습니다. 인터넷 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t send this change to %1. Try again after the next sync.</source>
        <translation>Orvu가 이 변경 사항을 %1에 보내지 못했습니다. 다음 동기화 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Orvu couldn’t bring your calendar data up to date for this version. Try again.</source>
        <translation>Orvu가 이 버전에 맞게 캘린더 데이터를 업데이트할 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Orvu didn&apos;t send it, as the server set for Google may not receive this account&apos;s sign-in.</source>
        <translation>Google용으로 설정된 서버는 이 계정의 로그인 정보를 받을 수 없으므로 Orvu가 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Orvu isn’t allowed to use the file that holds your calendar data. Check the permissions of your data folder and try again.</source>
        <translation>Orvu에 캘린더 데이터가 저장된 파일을 사용할 권한이 없습니다. 데이터 폴더의 권한을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Out of office</source>
        <translation>부재중</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>공작</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>세이지</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>문제가 발생했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Sync failed: %@</source>
        <translation>동기화 실패: %@</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>귤</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation>디스크가 가득 찼습니다. 공간을 확보한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The file that holds your calendar data is damaged.</source>
        <translation>캘린더 데이터가 저장된 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <source>The keyring kept this account’s sign-in. Unlock it and try again.</source>
        <translation>이 계정의 로그인 정보가 키링에 보관되어 있습니다. 키링 잠금을 해제한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>토마토</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>내일</translation>
    </message>
    <message>
        <source>Too many requests. Please try again later.</source>
        <translation>요청이 너무 많습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Try refreshing manually.</source>
        <translation>직접 새로 고쳐 보세요.</translation>
    </message>
    <message>
        <source>Unknown error: %@</source>
        <translation>알 수 없는 오류: %@</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>화상 통화</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>근무 위치</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
</context>
<context>
    <name>OrvuGoogleAPI</name>
    <message>
        <source>My availability (%1):</source>
        <translation>내 가능한 시간(%1):</translation>
    </message>
    <message>
        <source>Rate limit exceeded. Try again later.</source>
        <translation>요청 한도를 초과했습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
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
        <translation>이전 %1개</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 남음</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2. Next is %3 at %4.</source>
        <translation>%1, %2. 다음 일정은 %4의 %3입니다.</translation>
    </message>
    <message>
        <source>%1, %2. You&apos;re in %3 until %4.</source>
        <translation>%1, %2. %4까지 %3 중입니다.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>캘린더 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>일정 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events today</source>
        <translation>
            <numerusform>오늘 일정 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>%n개 남음</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slots</source>
        <translation>
            <numerusform>%n개 슬롯</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks due today</source>
        <translation>
            <numerusform>오늘 마감인 할 일 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <source>Added to Orvu: %1</source>
        <translation>Orvu에 추가됨: %1</translation>
    </message>
    <message>
        <source>An enabled calendar belongs to an account that is no longer connected. Open Orvu and reconnect it.</source>
        <translation>사용 중인 캘린더가 더 이상 연결되어 있지 않은 계정에 속해 있습니다. Orvu를 열고 다시 연결하세요.</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>%1에</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Open Orvu and reconnect %2 or turn this calendar off.</source>
        <translation>%1에 접근할 수 없습니다. Orvu를 열고 %2을(를) 다시 연결하거나 이 캘린더를 끄세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability: %1</source>
        <translation>가능한 시간을 가져올 수 없음: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch complete availability.</source>
        <translation>가능한 시간을 모두 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Open Orvu and reconnect this Google account.</source>
        <translation>%1을(를) 포함할 수 없습니다. Orvu를 열고 이 Google 계정을 다시 연결하세요.</translation>
    </message>
    <message>
        <source>Couldn’t fetch availability.</source>
        <translation>가능한 시간을 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>오늘은 끝</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Focus is already running.</source>
        <translation>집중이 이미 진행 중입니다.</translation>
    </message>
    <message>
        <source>Focus is paused.</source>
        <translation>집중이 일시 정지되었습니다.</translation>
    </message>
    <message>
        <source>Focus started</source>
        <translation>집중 시작됨</translation>
    </message>
    <message numerus="yes">
        <source>Focus started for %n minutes.</source>
        <translation>
            <numerusform>%n분 동안 집중을 시작했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Focus until %1</source>
        <translation>%1까지 집중</translation>
    </message>
    <message>
        <source>Free day</source>
        <translation>일정 없는 날</translation>
    </message>
    <message>
        <source>Free for the rest of the day</source>
        <translation>오늘 남은 시간 동안 비어 있음</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>%1 후</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참가</translation>
    </message>
    <message>
        <source>Next free slot: %1, %2 to %3.</source>
        <translation>다음 빈 슬롯: %1, %2~%3.</translation>
    </message>
    <message numerus="yes">
        <source>No %1-minute slots found in the next %n days.</source>
        <translation>
            <numerusform>앞으로 %n일 동안 %1분짜리 슬롯을 찾지 못했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Google account connected. Open Orvu to sign in.</source>
        <translation>연결된 Google 계정이 없습니다. Orvu를 열어 로그인하세요.</translation>
    </message>
    <message>
        <source>No matching free slots found.</source>
        <translation>조건에 맞는 빈 슬롯을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>No timed events today</source>
        <translation>오늘 시간 지정 일정 없음</translation>
    </message>
    <message>
        <source>No visible calendars found. Open Orvu to pick which calendars to include.</source>
        <translation>표시된 캘린더가 없습니다. Orvu를 열어 포함할 캘린더를 선택하세요.</translation>
    </message>
    <message>
        <source>Nothing on your calendar today.</source>
        <translation>오늘 캘린더에 일정이 없습니다.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>One event today: %1 at %2.</source>
        <translation>오늘 일정 1개: %2에 %1.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Orvu 열기</translation>
    </message>
    <message>
        <source>Open Orvu once to start Focus.</source>
        <translation>집중을 시작하려면 Orvu를 한 번 여세요.</translation>
    </message>
    <message>
        <source>Open Orvu to sign in first.</source>
        <translation>먼저 Orvu를 열어 로그인하세요.</translation>
    </message>
    <message>
        <source>Open in Orvu</source>
        <translation>Orvu에서 열기</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu가 일정을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu에 이것을 추가할 쓰기 가능한 캘린더가 없습니다.</translation>
    </message>
    <message>
        <source>Orvu hasn&apos;t loaded your calendar yet. Open it once to sync.</source>
        <translation>Orvu가 아직 캘린더를 불러오지 않았습니다. 동기화하려면 한 번 여세요.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Reconnect the calendar&apos;s Google account in Orvu.</source>
        <translation>Orvu에서 캘린더의 Google 계정을 다시 연결하세요.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>집중 시작</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>That&apos;s all for today.</source>
        <translation>오늘 일정은 여기까지입니다.</translation>
    </message>
    <message>
        <source>That&apos;s all for today. Tomorrow starts at %1 with %2.</source>
        <translation>오늘 일정은 여기까지입니다. 내일은 %1에 %2(으)로 시작합니다.</translation>
    </message>
    <message>
        <source>Tomorrow %1 · %2</source>
        <translation>내일 %1 · %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>%1에 업데이트됨</translation>
    </message>
    <message>
        <source>What&apos;s the event title?</source>
        <translation>일정 제목이 무엇인가요?</translation>
    </message>
    <message>
        <source>You have no timed events today.</source>
        <translation>오늘은 시간 지정 일정이 없습니다.</translation>
    </message>
    <message>
        <source>You&apos;re in %1 until %2.</source>
        <translation>%2까지 %1 중입니다.</translation>
    </message>
    <message>
        <source>ends %1</source>
        <translation>%1 종료</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>%1부터</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>요청이 실패했습니다</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>%1까지</translation>
    </message>
</context>
<context>
    <name>OrvuSync</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>다른 데이터 작업이 이미 진행 중입니다.</translation>
    </message>
    <message>
        <source>Calendar data is not ready yet.</source>
        <translation>캘린더 데이터가 아직 준비되지 않았습니다.</translation>
    </message>
    <message>
        <source>Connect a calendar account before running this operation.</source>
        <translation>이 작업을 실행하기 전에 캘린더 계정을 연결하세요.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>인터넷에 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t finish the sync on this computer.</source>
        <translation>Orvu가 이 컴퓨터에서 동기화를 완료하지 못했습니다.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu가 이 컴퓨터에 변경 사항을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Some calendars could not be refreshed (%1).</source>
        <translation>일부 캘린더를 새로 고치지 못했습니다(%1).</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>문제가 발생했습니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>OrvuUI</name>
    <message>
        <source>%lld min left</source>
        <translation>%lld분 남음</translation>
    </message>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>종일 일정 %n개 더</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more tasks</source>
        <translation>
            <numerusform>할 일 %n개 더</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>종일</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>여유</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>컴팩트</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>매우 큼</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>집중 시간</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>집</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>최대</translation>
    </message>
    <message numerus="yes">
        <source>I&apos;m running ~%n minutes late.</source>
        <translation>
            <numerusform>약 %n분 늦을 것 같습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참가</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>큼</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>현지 시간대</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>새 일정</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>사무실</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Paste Teams meeting link</source>
        <translation>Teams 회의 링크 붙여넣기</translation>
    </message>
    <message>
        <source>Paste Zoom meeting link</source>
        <translation>Zoom 회의 링크 붙여넣기</translation>
    </message>
    <message>
        <source>Paste meeting link</source>
        <translation>회의 링크 붙여넣기</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>System Font</source>
        <translation>시스템 글꼴</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>주</translation>
    </message>
    <message>
        <source>Written by the language model on this computer</source>
        <translation>이 컴퓨터의 언어 모델이 작성함</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>종일</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>거절함</translation>
    </message>
    <message>
        <source>free</source>
        <translation>한가함</translation>
    </message>
    <message>
        <source>location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>미정</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>응답 필요</translation>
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
        <translation>평균보다 %1% 많음</translation>
    </message>
    <message>
        <source>%1% below average</source>
        <translation>평균보다 %1% 적음</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>일일 평균</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>집중 세션</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>목표 %1</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>다음 블록</translation>
    </message>
    <message>
        <source>Nothing planned</source>
        <translation>계획된 일정 없음</translation>
    </message>
    <message>
        <source>On your average</source>
        <translation>평균 수준</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>총 집중</translation>
    </message>
</context>
<context>
    <name>PomodoroMoreMenu</name>
    <message>
        <source>%1 min focus · %2 min break</source>
        <translation>집중 %1분 · 휴식 %2분</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1분</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>여기까지</translation>
    </message>
    <message>
        <source>End</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>블록 종료</translation>
    </message>
    <message>
        <source>Focus Report…</source>
        <translation>집중 보고서…</translation>
    </message>
    <message>
        <source>I Got Distracted</source>
        <translation>집중이 흐트러졌어요</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>완료로 표시</translation>
    </message>
    <message>
        <source>Show in Calendar</source>
        <translation>캘린더에 표시</translation>
    </message>
    <message>
        <source>Skip Phase</source>
        <translation>단계 건너뛰기</translation>
    </message>
</context>
<context>
    <name>PomodoroNotificationAlerts</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1분</translation>
    </message>
    <message>
        <source>Break Over!</source>
        <translation>휴식 끝!</translation>
    </message>
    <message>
        <source>Focus Complete!</source>
        <translation>집중 완료!</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>집중 블록 종료</translation>
    </message>
    <message>
        <source>Great work! Take a %1-minute break.</source>
        <translation>수고하셨습니다! %1분 동안 휴식하세요.</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>완료로 표시</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>다음: %2 %1</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>휴식 시작</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>집중 시작</translation>
    </message>
    <message numerus="yes">
        <source>Time to focus. %n minutes ahead.</source>
        <translation>
            <numerusform>집중할 시간입니다. 앞으로 %n분입니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PomodoroReadyContext</name>
    <message>
        <source>%1 at %2 · %3 free</source>
        <translation>%2에 %1 · %3 비어 있음</translation>
    </message>
    <message>
        <source>Fits %1 min before %2</source>
        <translation>%2 전에 %1분 가능</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>%1까지 비어 있음</translation>
    </message>
</context>
<context>
    <name>PomodoroTexts</name>
    <message>
        <source>+%1 min over</source>
        <translation>+%1분 초과</translation>
    </message>
    <message>
        <source>&lt;1 min</source>
        <translation>1분 미만</translation>
    </message>
</context>
<context>
    <name>PomodoroWidgetModel</name>
    <message>
        <source>%1 left</source>
        <translation>%1 남음</translation>
    </message>
    <message>
        <source>%1 of break left, ends at %2</source>
        <translation>휴식 %1 남음, %2에 종료</translation>
    </message>
    <message>
        <source>%1 of focus left, ends at %2</source>
        <translation>집중 %1 남음, %2에 종료</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 초과</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — 완료했나요?</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n시간 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to Focus</source>
        <translation>다시 집중</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>휴식 끝</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>여기까지</translation>
    </message>
    <message>
        <source>Ends at %1 — %2 next</source>
        <translation>%1에 종료 — 다음은 %2</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>집중 완료</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>완료로 표시</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>Now · paused</source>
        <translation>지금 · 일시 정지됨</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>일시 정지됨 · %1</translation>
    </message>
    <message>
        <source>Paused · block still ends at %1</source>
        <translation>일시 정지됨 · 블록은 그대로 %1에 종료</translation>
    </message>
    <message>
        <source>Paused, %1 of break left</source>
        <translation>일시 정지됨, 휴식 %1 남음</translation>
    </message>
    <message>
        <source>Paused, %1 of focus left</source>
        <translation>일시 정지됨, 집중 %1 남음</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Ready to go back?</source>
        <translation>다시 시작할까요?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>휴식 시작</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>집중 시작</translation>
    </message>
    <message>
        <source>Until %1 · round %2 of %3</source>
        <translation>%1까지 · %3회 중 %2회차</translation>
    </message>
    <message>
        <source>Until %1 · then %2-min break</source>
        <translation>%1까지 · 이후 %2분 휴식</translation>
    </message>
    <message>
        <source>Until %1 · then Focus %2 min</source>
        <translation>%1까지 · 이후 집중 %2분</translation>
    </message>
    <message>
        <source>What next?</source>
        <translation>다음에는 무엇을 할까요?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>허용 안 함</translation>
    </message>
    <message>
        <source>Orvu can suggest guests and show their photos from the address book you chose. The cards stay on this computer.</source>
        <translation>Orvu는 선택한 주소록에서 게스트를 추천하고 사진을 표시할 수 있습니다. 연락처 카드는 이 컴퓨터에 남아 있습니다.</translation>
    </message>
    <message>
        <source>Use your address book?</source>
        <translation>주소록을 사용할까요?</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Searching…</source>
        <translation>검색 중…</translation>
    </message>
</context>
<context>
    <name>QuickAddFactsEngine</name>
    <message>
        <source>Calendar: %1</source>
        <translation>캘린더: %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>%1과(와) 겹침</translation>
    </message>
    <message>
        <source>Overlaps %1 +%2</source>
        <translation>%1 +%2과(와) 겹침</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
</context>
<context>
    <name>QuickAddService</name>
    <message>
        <source>Parse failed — press Ctrl+Shift+Return for the full editor</source>
        <translation>해석 실패 — 전체 편집기를 열려면 Ctrl+Shift+Return을 누르세요</translation>
    </message>
</context>
<context>
    <name>ResponsivenessReportWindow</name>
    <message>
        <source>Copy Report</source>
        <translation>보고서 복사</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>실험적 기능</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>보고서 내보내기</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>내보내기…</translation>
    </message>
    <message>
        <source>Orvu could not write the file. Check that the folder still exists and that you can save files there, then try again.</source>
        <translation>Orvu가 파일을 쓰지 못했습니다. 폴더가 아직 있는지, 그곳에 파일을 저장할 수 있는지 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>일반 텍스트 (*.txt)</translation>
    </message>
    <message>
        <source>Responsiveness recording</source>
        <translation>응답성 기록</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>The report could not be saved</source>
        <translation>보고서를 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Week renderer:</source>
        <translation>주 보기 렌더러:</translation>
    </message>
</context>
<context>
    <name>RightSidebar</name>
    <message>
        <source>Agenda</source>
        <translation>일정 목록</translation>
    </message>
    <message>
        <source>Customize in Settings…</source>
        <translation>설정에서 사용자 지정…</translation>
    </message>
    <message>
        <source>Drag to give one widget more room</source>
        <translation>드래그하여 위젯 공간 넓히기</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to even them out</source>
        <translation>드래그하여 크기 조정 · 두 번 클릭하여 균등하게</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Hide Widget</source>
        <translation>위젯 숨기기</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>위젯 이동</translation>
    </message>
    <message>
        <source>No widgets enabled</source>
        <translation>사용 중인 위젯 없음</translation>
    </message>
    <message>
        <source>Resize widgets</source>
        <translation>위젯 크기 조정</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>This widget is already at the bottom.</source>
        <translation>이 위젯은 이미 맨 아래에 있습니다.</translation>
    </message>
    <message>
        <source>This widget is already at the top.</source>
        <translation>이 위젯은 이미 맨 위에 있습니다.</translation>
    </message>
</context>
<context>
    <name>SearchPaneView</name>
    <message>
        <source>Searched from %1 to %2</source>
        <translation>%1~%2 검색함</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>내일</translation>
    </message>
</context>
<context>
    <name>SearchProvider</name>
    <message>
        <source>(No title)</source>
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>종일</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>%1 earlier</source>
        <translation>이전 %1개</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>종일</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>집중 블록</translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>메모: </translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>화상 통화</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>종일</translation>
    </message>
    <message>
        <source>daily, %1 more</source>
        <translation>매일, %1개 더</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>거절함</translation>
    </message>
    <message>
        <source>every 2 weeks, %1 more</source>
        <translation>2주마다, %1개 더</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>미정</translation>
    </message>
    <message>
        <source>monthly, %1 more</source>
        <translation>매월, %1개 더</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>응답 필요</translation>
    </message>
    <message>
        <source>weekly, %1 more</source>
        <translation>매주, %1개 더</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Accounts</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Alerts for events, invitations and the time to leave.</source>
        <translation>일정, 초대, 출발 시간에 대한 알림.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Focus sessions, breaks and the desktop&apos;s focus mode.</source>
        <translation>집중 세션, 휴식, 데스크톱의 집중 모드.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>Which calendars Orvu shows and how new events start.</source>
        <translation>Orvu에 표시할 캘린더와 새 일정의 기본 설정.</translation>
    </message>
    <message>
        <source>Your task lists and how tasks show in the calendar.</source>
        <translation>할 일 목록과 캘린더에 할 일이 표시되는 방식.</translation>
    </message>
</context>
<context>
    <name>Sidebars</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Google Calendar 연결</translation>
    </message>
    <message>
        <source>Connected calendars will appear here.</source>
        <translation>연결된 캘린더가 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Could Not Connect Google Calendar</source>
        <translation>Google Calendar를 연결할 수 없음</translation>
    </message>
    <message>
        <source>Finish signing in to Google in your browser. Orvu continues here once you are done.</source>
        <translation>브라우저에서 Google 로그인을 완료하세요. 완료되면 Orvu가 여기에서 계속 진행합니다.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>연결된 Google 계정 없음</translation>
    </message>
    <message>
        <source>Waiting for sign-in…</source>
        <translation>로그인을 기다리는 중…</translation>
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
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>시간 변경…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>할 일 삭제</translation>
    </message>
    <message>
        <source>Demo mode shows made-up tasks: they can’t be opened in Google Tasks.</source>
        <translation>데모 모드에서는 가상의 할 일이 표시됩니다. Google Tasks에서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>집중 블록</translation>
    </message>
    <message>
        <source>Google hasn’t given this task a page in Google Tasks yet.</source>
        <translation>Google이 아직 이 할 일의 Google Tasks 페이지를 만들지 않았습니다.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>완료로 표시</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>미완료로 표시</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>완료로 표시</translation>
    </message>
    <message>
        <source>Move Task</source>
        <translation>할 일 이동</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>블록 열기</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>할 일 열기</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Google Tasks에서 열기</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>블록 제거</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>시간 제거</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>시간 설정…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Task time</source>
        <translation>할 일 시간</translation>
    </message>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>“%1”의 시간을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>이 시간은 Orvu에 보관됩니다. Google Tasks는 날짜만 저장합니다.</translation>
    </message>
    <message>
        <source>This time stays in Orvu. Google Tasks stores only the date, so the task still shows as all-day everywhere else.</source>
        <translation>이 시간은 Orvu에 보관됩니다. Google Tasks는 날짜만 저장하므로, 다른 곳에서는 할 일이 여전히 종일로 표시됩니다.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>“%1”을(를) 저장하지 못해 Google에 아무것도 보내지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>TaskEditor</name>
    <message>
        <source>%1 could not be sent to Google. Orvu keeps trying.</source>
        <translation>%1을(를) Google에 보내지 못했습니다. Orvu가 계속 시도합니다.</translation>
    </message>
    <message>
        <source>A task change</source>
        <translation>할 일 변경</translation>
    </message>
</context>
<context>
    <name>TaskInspector</name>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>“%1”의 시간을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>“%1”을(를) 저장하지 못해 Google에 아무것도 보내지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>TaskTitleControls</name>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>%1 more</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <translation>
            <numerusform>오늘 마감 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to catch up</source>
        <translation>
            <numerusform>밀린 할 일 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>할 일 추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Catch up</source>
        <translation>밀린 할 일</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>시간 변경…</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the task.</source>
        <translation>할 일을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>할 일 삭제</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>이 할 일을 삭제할까요?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Focus block </source>
        <translation>집중 블록 </translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>이 할 일에 집중</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>완료로 표시</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>미완료로 표시</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>완료로 표시</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>이동…</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>날짜 없음</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>마감인 할 일 없음</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>블록 열기</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Google Tasks에서 열기</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>예약…</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>시간 설정…</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>지금 시작</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>집중 블록 중지</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>내일</translation>
    </message>
    <message>
        <source>Your tasks could not be read just now. Orvu will try again.</source>
        <translation>지금은 할 일을 읽을 수 없습니다. Orvu가 다시 시도합니다.</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>%1부터</translation>
    </message>
    <message>
        <source>since today</source>
        <translation>오늘부터</translation>
    </message>
    <message>
        <source>since yesterday</source>
        <translation>어제부터</translation>
    </message>
</context>
<context>
    <name>TravelBlocks</name>
    <message>
        <source>%1 min to %2 — %3</source>
        <translation>%2까지 %1분 — %3</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>출발할 시간</translation>
    </message>
    <message>
        <source>Travel to %1</source>
        <translation>%1(으)로 이동</translation>
    </message>
</context>
<context>
    <name>UndoStepName</name>
    <message>
        <source>Create Event</source>
        <translation>일정 만들기</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>일정 삭제</translation>
    </message>
    <message>
        <source>Delete Recurring Event</source>
        <translation>반복 일정 삭제</translation>
    </message>
    <message>
        <source>Delete This and Following</source>
        <translation>이 일정 및 이후 일정 삭제</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>일정 편집</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>할 일 편집</translation>
    </message>
    <message>
        <source>Edit This and Following</source>
        <translation>이 일정 및 이후 일정 편집</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>일정 이동</translation>
    </message>
</context>
<context>
    <name>UpcomingNotifications</name>
    <message>
        <source>%1 and %2 overlap at %3</source>
        <translation>%1과(와) %2이(가) %3에 겹칩니다</translation>
    </message>
    <message>
        <source>All-day event</source>
        <translation>종일 일정</translation>
    </message>
    <message>
        <source>Ending in %1 min</source>
        <translation>%1분 후 종료</translation>
    </message>
    <message>
        <source>Ending in %1 min — Next: %2 at %3</source>
        <translation>%1분 후 종료 — 다음: %3 %2</translation>
    </message>
    <message>
        <source>Schedule Conflict</source>
        <translation>일정 충돌</translation>
    </message>
    <message>
        <source>Starting in 1 minute — %1</source>
        <translation>1분 후 시작 — %1</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>화상 통화</translation>
    </message>
</context>
<context>
    <name>WidgetAgenda</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>No Events Today</source>
        <translation>오늘 일정 없음</translation>
    </message>
    <message>
        <source>No Events Tomorrow</source>
        <translation>내일 일정 없음</translation>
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
        <translation>종일</translation>
    </message>
</context>
<context>
    <name>WidgetDayHeader</name>
    <message>
        <source>TOMORROW</source>
        <translation>내일</translation>
    </message>
</context>
<context>
    <name>WidgetJoinPill</name>
    <message>
        <source>Join</source>
        <translation>참가</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>A month calendar with upcoming events below.</source>
        <translation>월 캘린더와 그 아래에 다가오는 일정.</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>일정 목록</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>집중 보고서</translation>
    </message>
    <message>
        <source>Month + Agenda</source>
        <translation>월 + 일정 목록</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>오늘과 내일의 일정을 한눈에.</translation>
    </message>
    <message>
        <source>Today&apos;s focus time, your goal and the next Focus block.</source>
        <translation>오늘의 집중 시간, 목표, 다음 집중 블록.</translation>
    </message>
    <message>
        <source>Your focus time this week or today at a glance.</source>
        <translation>이번 주 또는 오늘의 집중 시간을 한눈에.</translation>
    </message>
</context>
<context>
    <name>WidgetSnapshotUnavailableView</name>
    <message>
        <source>Open Orvu once to load your calendar.</source>
        <translation>캘린더를 불러오려면 Orvu를 한 번 여세요.</translation>
    </message>
</context>
<context>
    <name>WidgetTimeText</name>
    <message>
        <source>All day</source>
        <translation>종일</translation>
    </message>
</context>
<context>
    <name>WidgetTimelineEventBlock</name>
    <message>
        <source>Video call</source>
        <translation>화상 통화</translation>
    </message>
</context>
<context>
    <name>orvu::AboutWindow</name>
    <message>
        <source>A calendar that helps you plan, focus and finish.</source>
        <translation>계획하고, 집중하고, 끝마치도록 돕는 캘린더.</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>Orvu 정보</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>빌드</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>라이선스</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>웹사이트</translation>
    </message>
</context>
<context>
    <name>orvu::AccountAliasesSection</name>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>이메일 주소</translation>
    </message>
    <message>
        <source>Invitations sent to these addresses are treated as yours.</source>
        <translation>이 주소로 보낸 초대는 내 초대로 처리됩니다.</translation>
    </message>
    <message>
        <source>Other email addresses for %1</source>
        <translation>%1의 다른 이메일 주소</translation>
    </message>
    <message>
        <source>Remove address</source>
        <translation>주소 제거</translation>
    </message>
</context>
<context>
    <name>orvu::AccountRow</name>
    <message>
        <source>Demo accounts can’t be removed</source>
        <translation>데모 계정은 제거할 수 없습니다</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>표시 이름</translation>
    </message>
    <message>
        <source>Grant the new Google permissions this account is missing</source>
        <translation>이 계정에 없는 새 Google 권한 부여</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>다시 연결</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>계정 제거</translation>
    </message>
    <message>
        <source>Removing account</source>
        <translation>계정 제거 중</translation>
    </message>
    <message>
        <source>Rename account</source>
        <translation>계정 이름 바꾸기</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>이름 저장</translation>
    </message>
</context>
<context>
    <name>orvu::AccountsSettingsTab</name>
    <message>
        <source>Account Removed</source>
        <translation>계정 제거됨</translation>
    </message>
    <message>
        <source>Account and data deleted</source>
        <translation>계정 및 데이터 삭제됨</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>계정 추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Connect a Google account first.</source>
        <translation>먼저 Google 계정을 연결하세요.</translation>
    </message>
    <message>
        <source>Couldn’t Delete Account and Data</source>
        <translation>계정 및 데이터를 삭제할 수 없음</translation>
    </message>
    <message>
        <source>Couldn’t Remove Account</source>
        <translation>계정을 제거할 수 없음</translation>
    </message>
    <message>
        <source>Delete Account and Data</source>
        <translation>계정 및 데이터 삭제</translation>
    </message>
    <message>
        <source>Delete Account and Data…</source>
        <translation>계정 및 데이터 삭제…</translation>
    </message>
    <message>
        <source>Delete account and data?</source>
        <translation>계정 및 데이터를 삭제할까요?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: no account can be added.</source>
        <translation>데모 모드에서는 가상의 계정이 표시됩니다. 계정을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: there is nothing to delete.</source>
        <translation>데모 모드에서는 가상의 계정이 표시됩니다. 삭제할 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Google Accounts</source>
        <translation>Google 계정</translation>
    </message>
    <message>
        <source>Google sign-in isn’t set up yet: add your own Google client below.</source>
        <translation>Google 로그인이 아직 설정되지 않았습니다. 아래에서 직접 만든 Google 클라이언트를 추가하세요.</translation>
    </message>
    <message>
        <source>Microsoft Teams</source>
        <translation>Microsoft Teams</translation>
    </message>
    <message>
        <source>No accounts connected</source>
        <translation>연결된 계정 없음</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Orvu connects directly to Google Calendar, Zoom, and Microsoft Graph APIs. Your credentials are stored securely in your keyring.</source>
        <translation>Orvu는 Google Calendar, Zoom, Microsoft Graph API에 직접 연결합니다. 자격 증명은 키링에 안전하게 저장됩니다.</translation>
    </message>
    <message>
        <source>Orvu signed out of all accounts and deleted the calendar data stored on this computer.</source>
        <translation>Orvu가 모든 계정에서 로그아웃하고 이 컴퓨터에 저장된 캘린더 데이터를 삭제했습니다.</translation>
    </message>
    <message>
        <source>Orvu will sign out %1 and remove its local calendar data from this computer. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu가 %1에서 로그아웃하고 이 컴퓨터에서 로컬 캘린더 데이터를 제거합니다. Google Calendar에서는 아무것도 삭제되지 않습니다.</translation>
    </message>
    <message>
        <source>Orvu will sign out all connected accounts, revoke its access to your Google accounts, and delete all calendar data stored on this computer. Unsynced changes will be discarded. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu가 연결된 모든 계정에서 로그아웃하고, Google 계정에 대한 접근 권한을 취소하며, 이 컴퓨터에 저장된 모든 캘린더 데이터를 삭제합니다. 동기화되지 않은 변경 사항은 버려집니다. Google Calendar에서는 아무것도 삭제되지 않습니다.</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>계정 제거</translation>
    </message>
    <message>
        <source>Remove account?</source>
        <translation>계정을 제거할까요?</translation>
    </message>
    <message>
        <source>Request deletion of data stored on our servers</source>
        <translation>당사 서버에 저장된 데이터 삭제 요청</translation>
    </message>
    <message>
        <source>Your Own Google Client</source>
        <translation>직접 만든 Google 클라이언트</translation>
    </message>
    <message>
        <source>Zoom Meetings</source>
        <translation>Zoom 회의</translation>
    </message>
</context>
<context>
    <name>orvu::AdditionalTimeZonesRows</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1(%2)</translation>
    </message>
    <message>
        <source>Add time zone</source>
        <translation>시간대 추가</translation>
    </message>
    <message>
        <source>Move time zone down</source>
        <translation>시간대를 아래로 이동</translation>
    </message>
    <message>
        <source>Move time zone up</source>
        <translation>시간대를 위로 이동</translation>
    </message>
    <message>
        <source>Remove time zone</source>
        <translation>시간대 제거</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaChip</name>
    <message>
        <source>All day</source>
        <translation>종일</translation>
    </message>
    <message>
        <source>Shows the event details</source>
        <translation>일정 세부 정보를 표시합니다</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaCollapsedLayout</name>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>집중 블록 예약</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaConfigurationDialog</name>
    <message>
        <source>Calendars</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Configure Agenda</source>
        <translation>일정 목록 설정</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>기간</translation>
    </message>
    <message>
        <source>Open Orvu once to list your calendars here.</source>
        <translation>여기에 캘린더를 표시하려면 Orvu를 한 번 여세요.</translation>
    </message>
    <message>
        <source>Show All-Day Events</source>
        <translation>종일 일정 표시</translation>
    </message>
    <message>
        <source>Unavailable calendar</source>
        <translation>사용할 수 없는 캘린더</translation>
    </message>
    <message>
        <source>With none checked, the widget shows every calendar.</source>
        <translation>아무것도 선택하지 않으면 위젯에 모든 캘린더가 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventInteraction</name>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참가</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventRow</name>
    <message>
        <source>Shows the event details</source>
        <translation>일정 세부 정보를 표시합니다</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaGapRow</name>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>집중 블록 예약</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaLargeLayout</name>
    <message>
        <source>Agenda</source>
        <translation>일정 목록</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>예정된 일정 없음</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMediumLayout</name>
    <message>
        <source>Agenda</source>
        <translation>일정 목록</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMoreRow</name>
    <message>
        <source>Open in Day view</source>
        <translation>일 보기에서 열기</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaPrimaryCard</name>
    <message>
        <source>Focus session</source>
        <translation>집중 세션</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTodaySection</name>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTomorrowSection</name>
    <message>
        <source>No events</source>
        <translation>일정 없음</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>내일</translation>
    </message>
</context>
<context>
    <name>orvu::AppIconOptionButton</name>
    <message>
        <source>Classic</source>
        <translation>클래식</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>모던</translation>
    </message>
</context>
<context>
    <name>orvu::AppNotifications</name>
    <message>
        <source>Orvu may not use your location, so it can&apos;t tell you when to leave for your events. You can allow location access for Orvu in your system&apos;s privacy settings.</source>
        <translation>Orvu가 위치를 사용할 수 없어 일정에 출발할 시간을 알려 드릴 수 없습니다. 시스템의 개인 정보 설정에서 Orvu의 위치 접근을 허용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Travel time is unavailable</source>
        <translation>이동 시간을 알 수 없습니다</translation>
    </message>
</context>
<context>
    <name>orvu::AttendeeAvatarStack</name>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>게스트 %n명</numerusform>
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
        <translation>이 설치에는 Microsoft가 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Zoom is not set up in this installation.</source>
        <translation>이 설치에는 Zoom이 설정되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilityPopover</name>
    <message>
        <source>Add a guest to see availability.</source>
        <translation>게스트를 추가하면 가능한 시간을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>가능한 시간</translation>
    </message>
    <message>
        <source>Availability can&apos;t be checked without a connected account.</source>
        <translation>연결된 계정이 없으면 가능한 시간을 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t work out the day to check.</source>
        <translation>확인할 날짜를 알아낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Everyone required is free</source>
        <translation>필수 참석자 모두 시간이 비어 있습니다</translation>
    </message>
    <message>
        <source>Grey lanes mean this person&apos;s calendar isn&apos;t visible to you.</source>
        <translation>회색 레인은 이 사람의 캘린더를 볼 수 없다는 뜻입니다.</translation>
    </message>
    <message>
        <source>Loading availability…</source>
        <translation>가능한 시간을 불러오는 중…</translation>
    </message>
    <message>
        <source>No time works for everyone in working hours today.</source>
        <translation>오늘 근무 시간 중 모두가 가능한 시간이 없습니다.</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>추천 시간</translation>
    </message>
    <message>
        <source>You</source>
        <translation>나</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>optional guests busy: </source>
        <translation>바쁜 선택 게스트: </translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilitySheet</name>
    <message>
        <source>%1 hr</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1 hr, %2 min</source>
        <translation>%1시간 %2분</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Couldn&apos;t polish — showing raw list</source>
        <translation>다듬지 못했습니다 — 원래 목록을 표시합니다</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>가져오는 중...</translation>
    </message>
    <message>
        <source>From</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Generate availability</source>
        <translation>가능한 시간 생성</translation>
    </message>
    <message>
        <source>Generate free time slots to share</source>
        <translation>공유할 빈 시간 슬롯 생성</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>시간 범위</translation>
    </message>
    <message>
        <source>Minimum slot</source>
        <translation>최소 슬롯</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>연결된 Google 계정 없음</translation>
    </message>
    <message>
        <source>No free slots found in the selected range.</source>
        <translation>선택한 범위에서 빈 슬롯을 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>다듬기</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>다듬음</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>다듬는 중…</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>원문</translation>
    </message>
    <message>
        <source>Share Availability</source>
        <translation>가능한 시간 공유</translation>
    </message>
    <message>
        <source>To</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>✓ Copied!</source>
        <translation>✓ 복사됨!</translation>
    </message>
</context>
<context>
    <name>orvu::BlockEventSheet</name>
    <message>
        <source>Block event on &quot;%1&quot;</source>
        <translation>“%1”에 일정 차단</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Include details</source>
        <translation>세부 정보 포함</translation>
    </message>
    <message>
        <source>Show as busy</source>
        <translation>바쁨으로 표시</translation>
    </message>
    <message>
        <source>You can choose to show only &quot;Busy&quot; or include all event details for others to see.</source>
        <translation>다른 사람에게 “바쁨”만 표시할지, 일정 세부 정보를 모두 표시할지 선택할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarLabDrawingView</name>
    <message>
        <source>+%1 more</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>종일</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarSettingsListModel</name>
    <message>
        <source>Agenda</source>
        <translation>일정 목록</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Allow alerts for %1</source>
        <translation>%1 알림 허용</translation>
    </message>
    <message>
        <source>Allow event alerts from this calendar.</source>
        <translation>이 캘린더의 일정 알림을 허용합니다.</translation>
    </message>
    <message>
        <source>Show %1 in the agenda</source>
        <translation>일정 목록에 %1 표시</translation>
    </message>
    <message>
        <source>Show %1 in the tray</source>
        <translation>트레이에 %1 표시</translation>
    </message>
    <message>
        <source>Show events from this calendar in the sidebar agenda.</source>
        <translation>이 캘린더의 일정을 사이드바 일정 목록에 표시합니다.</translation>
    </message>
    <message>
        <source>Show events from this calendar in the tray.</source>
        <translation>이 캘린더의 일정을 트레이에 표시합니다.</translation>
    </message>
    <message>
        <source>Sync %1 in Orvu</source>
        <translation>Orvu에서 %1 동기화</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>트레이</translation>
    </message>
    <message>
        <source>Turn on Sync in Orvu to change this setting.</source>
        <translation>이 설정을 변경하려면 Orvu에서 동기화를 켜세요.</translation>
    </message>
    <message>
        <source>Use in Orvu</source>
        <translation>Orvu에서 사용</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarStatusOverlay</name>
    <message>
        <source>%1 changes wait for Google</source>
        <translation>변경 사항 %1개가 Google로 전송되기를 기다리는 중</translation>
    </message>
    <message>
        <source>1 change waits for Google</source>
        <translation>변경 사항 1개가 Google로 전송되기를 기다리는 중</translation>
    </message>
    <message>
        <source>Loading history...</source>
        <translation>기록을 불러오는 중...</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>동기화 실패</translation>
    </message>
    <message>
        <source>Tap to dismiss</source>
        <translation>탭하여 닫기</translation>
    </message>
    <message>
        <source>Your changes are kept on this computer and go to Google when it can be reached.</source>
        <translation>변경 사항은 이 컴퓨터에 보관되며, Google에 연결할 수 있을 때 전송됩니다.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsModel</name>
    <message>
        <source>Couldn’t read settings from Google. The account may need to grant Orvu permission again.</source>
        <translation>Google에서 설정을 읽을 수 없습니다. 이 계정에서 Orvu에 권한을 다시 부여해야 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Google Calendar is set to %1; this computer is on %2. Orvu follows this computer.</source>
        <translation>Google Calendar는 %1(으)로 설정되어 있지만 이 컴퓨터는 %2입니다. Orvu는 이 컴퓨터의 설정을 따릅니다.</translation>
    </message>
    <message>
        <source>Your calendars could not be read just now. Orvu will try again.</source>
        <translation>지금은 캘린더를 읽을 수 없습니다. Orvu가 다시 시도합니다.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsTab</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message>
        <source>12-hour (AM/PM)</source>
        <translation>12시간(오전/오후)</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24시간</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3일</translation>
    </message>
    <message>
        <source>5 days (Mon–Fri)</source>
        <translation>5일(월–금)</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7일</translation>
    </message>
    <message>
        <source>Add Google Meet to new events</source>
        <translation>새 일정에 Google Meet 추가</translation>
    </message>
    <message>
        <source>Calendar Defaults</source>
        <translation>캘린더 기본값</translation>
    </message>
    <message>
        <source>Calendar View</source>
        <translation>캘린더 보기</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>시계</translation>
    </message>
    <message>
        <source>Default event duration</source>
        <translation>기본 일정 길이</translation>
    </message>
    <message>
        <source>Dim past events</source>
        <translation>지난 일정 흐리게 표시</translation>
    </message>
    <message>
        <source>Events you declined stay in the grid, dimmed and struck through.</source>
        <translation>거절한 일정은 흐리게 취소선이 그어진 채 그리드에 남습니다.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>필터:</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Hours shown at a time</source>
        <translation>한 번에 표시할 시간 수</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Import settings from Google</source>
        <translation>Google에서 설정 가져오기</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>가져오는 중</translation>
    </message>
    <message>
        <source>Invitations &amp; Declined</source>
        <translation>초대 및 거절</translation>
    </message>
    <message>
        <source>Keep timeline position when navigating</source>
        <translation>이동할 때 타임라인 위치 유지</translation>
    </message>
    <message>
        <source>Manual zoom</source>
        <translation>수동 확대/축소</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>New events created in</source>
        <translation>새 일정을 만들 위치</translation>
    </message>
    <message>
        <source>No calendars synced yet</source>
        <translation>아직 동기화된 캘린더 없음</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>편집 가능한 캘린더 없음</translation>
    </message>
    <message>
        <source>Pinching the calendar switches back to manual zoom.</source>
        <translation>캘린더를 핀치하면 수동 확대/축소로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Set calendar defaults, tune the calendar view, and choose where each calendar is used.</source>
        <translation>캘린더 기본값과 캘린더 보기를 설정하고 각 캘린더를 사용할 위치를 선택합니다.</translation>
    </message>
    <message>
        <source>Show declined events</source>
        <translation>거절한 일정 표시</translation>
    </message>
    <message>
        <source>Show invitations awaiting a reply</source>
        <translation>응답 대기 중인 초대 표시</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>주 번호 표시</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>시간대</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>타임라인</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>주 시작 요일</translation>
    </message>
    <message>
        <source>Week view days</source>
        <translation>주 보기 일수</translation>
    </message>
</context>
<context>
    <name>orvu::ContactSourceBadge</name>
    <message>
        <source>Contacts on this computer</source>
        <translation>이 컴퓨터의 연락처</translation>
    </message>
    <message>
        <source>Google Contacts</source>
        <translation>Google 주소록</translation>
    </message>
</context>
<context>
    <name>orvu::CustomTimedAlertDialog</name>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>일정 4주 전까지의 아무 시간이나 선택하세요.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>사용자 지정 알림</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
</context>
<context>
    <name>orvu::DataAndSyncSections</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Discard the sync cursors and fetch every calendar from Google again. Your local events stay in place.</source>
        <translation>동기화 커서를 버리고 모든 캘린더를 Google에서 다시 가져옵니다. 로컬 일정은 그대로 유지됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>%n분마다</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetch the latest calendar and event changes.</source>
        <translation>최신 캘린더 및 일정 변경 사항을 가져옵니다.</translation>
    </message>
    <message>
        <source>Force Resync All Calendars</source>
        <translation>모든 캘린더 강제 재동기화</translation>
    </message>
    <message>
        <source>Last action completed</source>
        <translation>마지막 작업 완료됨</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>마지막 동기화 성공</translation>
    </message>
    <message>
        <source>Live updates with a 30-minute fallback</source>
        <translation>실시간 업데이트(30분마다 보조 동기화)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>유지 관리</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>아직 동기화 안 됨</translation>
    </message>
    <message>
        <source>Only the local copy of your events will be removed. Nothing will be deleted from Google Calendar. Your accounts, preferences, and declined invitations will remain. Orvu will then run a full sync and reschedule upcoming alerts.</source>
        <translation>일정의 로컬 사본만 제거됩니다. Google Calendar에서는 아무것도 삭제되지 않습니다. 계정, 환경설정, 거절한 초대는 그대로 유지됩니다. 그런 다음 Orvu가 전체 동기화를 실행하고 다가오는 알림을 다시 예약합니다.</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>열기…</translation>
    </message>
    <message>
        <source>Orvu will refresh the recent and upcoming events for calendars active in Orvu.</source>
        <translation>Orvu에서 사용 중인 캘린더의 최근 일정과 다가오는 일정을 새로 고칩니다.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Rebuild Cache</source>
        <translation>캐시 다시 만들기</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache</source>
        <translation>로컬 캘린더 캐시 다시 만들기</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache?</source>
        <translation>로컬 캘린더 캐시를 다시 만들까요?</translation>
    </message>
    <message>
        <source>Rebuilding Cache…</source>
        <translation>캐시를 다시 만드는 중…</translation>
    </message>
    <message>
        <source>Rebuilding…</source>
        <translation>다시 만드는 중…</translation>
    </message>
    <message>
        <source>Rebuild…</source>
        <translation>다시 만들기…</translation>
    </message>
    <message>
        <source>Refresh recent and upcoming events for calendars active in Orvu.</source>
        <translation>Orvu에서 사용 중인 캘린더의 최근 일정과 다가오는 일정을 새로 고칩니다.</translation>
    </message>
    <message>
        <source>Reload Event History</source>
        <translation>일정 기록 다시 불러오기</translation>
    </message>
    <message>
        <source>Reload Event History?</source>
        <translation>일정 기록을 다시 불러올까요?</translation>
    </message>
    <message>
        <source>Reload History</source>
        <translation>기록 다시 불러오기</translation>
    </message>
    <message>
        <source>Reloading History…</source>
        <translation>기록을 다시 불러오는 중…</translation>
    </message>
    <message>
        <source>Reloading…</source>
        <translation>다시 불러오는 중…</translation>
    </message>
    <message>
        <source>Reload…</source>
        <translation>다시 불러오기…</translation>
    </message>
    <message>
        <source>Replace the local event copy and then perform a full sync.</source>
        <translation>로컬 일정 사본을 교체한 다음 전체 동기화를 실행합니다.</translation>
    </message>
    <message>
        <source>Resyncing All Calendars…</source>
        <translation>모든 캘린더를 재동기화하는 중…</translation>
    </message>
    <message>
        <source>Resyncing…</source>
        <translation>재동기화 중…</translation>
    </message>
    <message>
        <source>Resync…</source>
        <translation>재동기화…</translation>
    </message>
    <message>
        <source>See what the sync knows about each calendar, and copy a report for support.</source>
        <translation>각 캘린더의 동기화 정보를 확인하고 지원 요청용 보고서를 복사합니다.</translation>
    </message>
    <message>
        <source>Settings Sync</source>
        <translation>설정 동기화</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>동기화 진단</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>지금 동기화</translation>
    </message>
    <message>
        <source>Sync interval</source>
        <translation>동기화 간격</translation>
    </message>
    <message>
        <source>Sync needs attention</source>
        <translation>동기화 확인 필요</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>동기화 중…</translation>
    </message>
    <message>
        <source>Update mode</source>
        <translation>업데이트 방식</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>처리 중…</translation>
    </message>
</context>
<context>
    <name>orvu::DataMaintenanceController</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>다른 데이터 작업이 이미 진행 중입니다.</translation>
    </message>
    <message>
        <source>Calendar data is still getting ready.</source>
        <translation>캘린더 데이터를 아직 준비하고 있습니다.</translation>
    </message>
    <message>
        <source>Connect a calendar account to use data operations.</source>
        <translation>데이터 작업을 사용하려면 캘린더 계정을 연결하세요.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>인터넷에 연결한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Data operations are not available in demo mode.</source>
        <translation>데모 모드에서는 데이터 작업을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Finish onboarding before using data operations.</source>
        <translation>데이터 작업을 사용하기 전에 초기 설정을 완료하세요.</translation>
    </message>
    <message>
        <source>The data operation did not finish.</source>
        <translation>데이터 작업이 완료되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>orvu::DateStepControls</name>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
</context>
<context>
    <name>orvu::DayView</name>
    <message>
        <source>W%1</source>
        <translation>%1주차</translation>
    </message>
</context>
<context>
    <name>orvu::DeveloperMenuController</name>
    <message>
        <source>Diagnostics disabled</source>
        <translation>진단 사용 안 함</translation>
    </message>
    <message>
        <source>Diagnostics test crash starting</source>
        <translation>진단용 테스트 충돌 시작</translation>
    </message>
    <message>
        <source>Diagnostics test hang completed; check %1</source>
        <translation>진단용 테스트 멈춤 완료, %1을(를) 확인하세요</translation>
    </message>
    <message>
        <source>Diagnostics test hang starting</source>
        <translation>진단용 테스트 멈춤 시작</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAlertsSection</name>
    <message>
        <source>Add alert</source>
        <translation>알림 추가</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Custom alerts replace the calendar default with the current default alerts plus your additions.</source>
        <translation>사용자 지정 알림을 설정하면 캘린더 기본 알림이 현재 기본 알림에 추가한 알림을 더한 것으로 바뀝니다.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>사용자 지정…</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>알림 제거</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>캘린더 기본값 사용</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAutoDeclineSection</name>
    <message>
        <source>Automatically decline meetings</source>
        <translation>회의 자동 거절</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거절</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>거절 메시지</translation>
    </message>
    <message>
        <source>Do Not Disturb in Google Chat</source>
        <translation>Google Chat에서 방해 금지</translation>
    </message>
    <message>
        <source>New and existing meetings</source>
        <translation>새 회의 및 기존 회의</translation>
    </message>
    <message>
        <source>Only new meetings</source>
        <translation>새 회의만</translation>
    </message>
</context>
<context>
    <name>orvu::EditorCustomAlert</name>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>일정 4주 전까지의 아무 시간이나 선택하세요.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>사용자 지정 알림</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
</context>
<context>
    <name>orvu::EditorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>설명 추가</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>설명 편집</translation>
    </message>
</context>
<context>
    <name>orvu::EditorGuestPermissionsSection</name>
    <message>
        <source>Edit guest permissions</source>
        <translation>게스트 권한 편집</translation>
    </message>
    <message>
        <source>Guest permissions</source>
        <translation>게스트 권한</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>다른 사람 초대</translation>
    </message>
    <message>
        <source>Invite others · See guest list</source>
        <translation>다른 사람 초대 · 게스트 목록 보기</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>일정 수정</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>게스트 목록 보기</translation>
    </message>
</context>
<context>
    <name>orvu::EditorLocationSection</name>
    <message>
        <source>Add location</source>
        <translation>위치 추가</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
</context>
<context>
    <name>orvu::EditorPeopleSection</name>
    <message>
        <source>Add people or a room</source>
        <translation>사용자 또는 회의실 추가</translation>
    </message>
    <message>
        <source>Find a time</source>
        <translation>시간 찾기</translation>
    </message>
    <message>
        <source>Mark as optional</source>
        <translation>선택 참석자로 표시</translation>
    </message>
    <message>
        <source>Optional attendee</source>
        <translation>선택 참석자</translation>
    </message>
    <message>
        <source>Participants &amp; Rooms</source>
        <translation>참석자 및 회의실</translation>
    </message>
    <message>
        <source>People</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>회의실</translation>
    </message>
</context>
<context>
    <name>orvu::EditorRepeatSection</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n회</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>횟수 지정…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>Google의 사용자 지정 규칙이 유지됩니다</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>사용자 지정...</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>종료 날짜</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>매년</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>횟수</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>날짜 지정</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>반복 요일</translation>
    </message>
</context>
<context>
    <name>orvu::EditorStatusSection</name>
    <message>
        <source>Busy</source>
        <translation>바쁨</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>기본 공개 범위</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>한가함</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>비공개</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>공개</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>공개 범위</translation>
    </message>
</context>
<context>
    <name>orvu::EditorVideoSection</name>
    <message>
        <source>Add video conferencing</source>
        <translation>화상 회의 추가</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>회사/학교 Microsoft 연결</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft for %1 to auto-create and sync Teams meetings.</source>
        <translation>%1의 직장 또는 학교 Microsoft 계정을 연결하면 Teams 회의를 자동으로 만들고 동기화할 수 있습니다.</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Zoom 연결</translation>
    </message>
    <message>
        <source>Connect Zoom for %1 to auto-create and sync Zoom meetings.</source>
        <translation>%1의 Zoom을 연결하면 Zoom 회의를 자동으로 만들고 동기화할 수 있습니다.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>연결 중…</translation>
    </message>
    <message>
        <source>Meeting link</source>
        <translation>회의 링크</translation>
    </message>
</context>
<context>
    <name>orvu::EditorWorkingLocationSection</name>
    <message>
        <source>Choose a location</source>
        <translation>위치 선택</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>위치 이름</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>사무실 이름(선택 사항)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
</context>
<context>
    <name>orvu::EventConfirmationDialogs</name>
    <message>
        <source>All events</source>
        <translation>모든 일정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Don&apos;t notify</source>
        <translation>알리지 않기</translation>
    </message>
    <message>
        <source>Notify attendees about the time change?</source>
        <translation>참석자에게 시간 변경을 알릴까요?</translation>
    </message>
    <message>
        <source>Notify attendees about this change?</source>
        <translation>참석자에게 이 변경 사항을 알릴까요?</translation>
    </message>
    <message>
        <source>Notify attendees about this deletion?</source>
        <translation>참석자에게 이 삭제를 알릴까요?</translation>
    </message>
    <message>
        <source>Send + message…</source>
        <translation>보내기 + 메시지…</translation>
    </message>
    <message>
        <source>Send notifications</source>
        <translation>알림 보내기</translation>
    </message>
    <message>
        <source>This and future events</source>
        <translation>이 일정 및 향후 일정</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>이 일정만</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>반복 일정입니다</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionContentView</name>
    <message>
        <source>Event description</source>
        <translation>일정 설명</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>간단히 보기</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>더 보기</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionTLDRSection</name>
    <message>
        <source>Summarizing event description</source>
        <translation>일정 설명 요약 중</translation>
    </message>
    <message>
        <source>TL;DR</source>
        <translation>요약</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailConferenceSection</name>
    <message>
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>%1 통화 참가</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>회의 ID</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>사용 불가</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailContentColumn</name>
    <message>
        <source>Also on %1</source>
        <translation>%1에도 있음</translation>
    </message>
    <message>
        <source>Blocked on %1</source>
        <translation>%1에 차단됨</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>만든 사람: %1</translation>
    </message>
    <message>
        <source>Declines existing and new conflicts</source>
        <translation>기존 및 새 충돌 일정 거절</translation>
    </message>
    <message>
        <source>Declines new conflicts</source>
        <translation>새 충돌 일정 거절</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>방해 금지</translation>
    </message>
    <message>
        <source>Doesn’t decline conflicts</source>
        <translation>충돌 일정 거절 안 함</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>집중 시간</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Gmail에서</translation>
    </message>
    <message>
        <source>Open in Gmail</source>
        <translation>Gmail에서 열기</translation>
    </message>
    <message>
        <source>Open source</source>
        <translation>오픈 소스</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>부재중</translation>
    </message>
    <message>
        <source>Recurring event</source>
        <translation>반복 일정</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>근무 위치</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailFooter</name>
    <message>
        <source>Copy link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailGuestsSection</name>
    <message>
        <source>+%1 more</source>
        <translation>외 %1개</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>간단히</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>간단히 보기</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailPopover</name>
    <message>
        <source>All events in the series</source>
        <translation>시리즈의 모든 일정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>반복 일정에 응답</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>이 일정만</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponsePill</name>
    <message>
        <source>Respond %1 to event invitation</source>
        <translation>일정 초대에 “%1”(으)로 응답</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponseRow</name>
    <message>
        <source>Going?</source>
        <translation>참석하나요?</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSheet</name>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add a date</source>
        <translation>날짜 추가</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>시간 추가</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>종일</translation>
    </message>
    <message>
        <source>All events in the series</source>
        <translation>시리즈의 모든 일정</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>변경 사항을 이 회차에만 적용할까요, 아니면 시리즈의 모든 일정에 적용할까요? 시리즈의 날짜는 그대로 유지되고, 편집한 시각과 기간만 반영됩니다.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>생일</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>바쁨</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Google Calendar 연결</translation>
    </message>
    <message>
        <source>Connect a Google account to add events</source>
        <translation>일정을 추가하려면 Google 계정을 연결하세요</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>시리즈를 업데이트할 수 없음</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>기본 공개 범위</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>일정 편집</translation>
    </message>
    <message>
        <source>Edit calendar and event options</source>
        <translation>캘린더 및 일정 옵션 편집</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>날짜 및 시간 편집</translation>
    </message>
    <message>
        <source>End time zone</source>
        <translation>종료 시간대</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>집중 시간</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Gmail에서</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks는 날짜만 저장합니다. 그리드의 칩에서 Orvu로 할 일에 시간을 지정하세요.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>새 일정</translation>
    </message>
    <message>
        <source>No task lists yet</source>
        <translation>아직 할 일 목록 없음</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>부재중</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>비공개</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>공개</translation>
    </message>
    <message>
        <source>Repeat and Ends changes belong to the whole series. Choose All events in the series, or cancel and undo the recurrence change.</source>
        <translation>반복 및 종료 변경은 시리즈 전체에 적용됩니다. ‘시리즈의 모든 일정’을 선택하거나, 취소하고 반복 변경을 되돌리세요.</translation>
    </message>
    <message>
        <source>Requires a Google Workspace account</source>
        <translation>Google Workspace 계정 필요</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Start time zone</source>
        <translation>시작 시간대</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>이 일정만</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>반복 일정입니다</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>시간대</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>공개 범위</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>근무 위치</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>근무 위치</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputChips</name>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 실행 취소</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputField</name>
    <message>
        <source>Add title</source>
        <translation>제목 추가</translation>
    </message>
    <message>
        <source>Add title or describe event</source>
        <translation>제목을 추가하거나 일정을 설명하세요</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputHint</name>
    <message>
        <source>Filled %1</source>
        <translation>%1 입력됨</translation>
    </message>
    <message>
        <source>Filled event details from description. Undo available.</source>
        <translation>설명에서 일정 세부 정보를 입력했습니다. 실행 취소할 수 있습니다.</translation>
    </message>
    <message>
        <source>Filling %1…</source>
        <translation>%1 입력 중…</translation>
    </message>
    <message>
        <source>Press Return to fill details</source>
        <translation>Return을 눌러 세부 정보 입력</translation>
    </message>
    <message>
        <source>Press Return to fill event details from the title</source>
        <translation>Return을 눌러 제목에서 일정 세부 정보 입력</translation>
    </message>
    <message>
        <source>Restores the values from before the description was applied</source>
        <translation>설명을 적용하기 전의 값으로 되돌립니다</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <source>guests</source>
        <translation>게스트</translation>
    </message>
    <message>
        <source>location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>화상 통화</translation>
    </message>
</context>
<context>
    <name>orvu::EventLocationMapPreview</name>
    <message>
        <source>Open %1 on the map</source>
        <translation>지도에서 %1 열기</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneField</name>
    <message>
        <source>Time zone</source>
        <translation>시간대</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneListModel</name>
    <message>
        <source>All time zones</source>
        <translation>모든 시간대</translation>
    </message>
    <message>
        <source>No matching time zones</source>
        <translation>일치하는 시간대 없음</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>추천</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZonePicker</name>
    <message>
        <source>Clear search</source>
        <translation>검색 지우기</translation>
    </message>
    <message>
        <source>Search city or time zone</source>
        <translation>도시 또는 시간대 검색</translation>
    </message>
    <message>
        <source>Use separate end time zone…</source>
        <translation>별도의 종료 시간대 사용…</translation>
    </message>
</context>
<context>
    <name>orvu::FocusDragHint</name>
    <message>
        <source>Drag across days to plan Focus</source>
        <translation>여러 날에 걸쳐 드래그하여 집중 시간 계획</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanForm</name>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>채팅: 방해 금지</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>거절</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>New Focus blocks</source>
        <translation>새 집중 블록</translation>
    </message>
    <message>
        <source>No free time in this range</source>
        <translation>이 범위에 빈 시간 없음</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>뽀모도로 자동 시작</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanHost</name>
    <message>
        <source>Stop planning Focus time</source>
        <translation>집중 시간 계획 중지</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportContent</name>
    <message>
        <source>By calendar</source>
        <translation>캘린더별</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportModel</name>
    <message>
        <source>%1 of break</source>
        <translation>휴식 %1</translation>
    </message>
    <message>
        <source>%1 of focus</source>
        <translation>집중 %1</translation>
    </message>
    <message>
        <source>%1% above your 7-day average</source>
        <translation>%1% 증가(7일 평균 대비)</translation>
    </message>
    <message>
        <source>%1% below your 7-day average</source>
        <translation>%1% 감소(7일 평균 대비)</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Came back %1×</source>
        <translation>%1회 복귀</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>일일 평균</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>방해</translation>
    </message>
    <message>
        <source>No 7-day average yet</source>
        <translation>아직 7일 평균이 없습니다</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>캘린더 없음</translation>
    </message>
    <message>
        <source>Same as your 7-day average</source>
        <translation>7일 평균과 같음</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Sessions from this computer.</source>
        <translation>이 컴퓨터의 세션.</translation>
    </message>
    <message>
        <source>Sessions from your devices.</source>
        <translation>내 기기의 세션.</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>완료한 할 일</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>총 집중</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportView</name>
    <message>
        <source>Day</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>주</translation>
    </message>
</context>
<context>
    <name>orvu::FocusSettingsTab</name>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>A hook is not yours or is writable by others</source>
        <translation>훅의 소유자가 본인이 아니거나 다른 사용자가 쓸 수 있습니다</translation>
    </message>
    <message>
        <source>Blocked categories</source>
        <translation>차단할 카테고리</translation>
    </message>
    <message>
        <source>Choose how long a Focus session and its break last.</source>
        <translation>집중 세션과 휴식의 길이를 설정합니다.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>기록 지우기…</translation>
    </message>
    <message>
        <source>Clear focus history</source>
        <translation>집중 기록 지우기</translation>
    </message>
    <message>
        <source>Clear your Focus history?</source>
        <translation>집중 기록을 지울까요?</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n sessions.</source>
        <translation>
            <numerusform>세션 %n개를 지웠습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t Clear Focus History</source>
        <translation>집중 기록을 지울 수 없음</translation>
    </message>
    <message>
        <source>Couldn’t Open the Hooks Folder</source>
        <translation>훅 폴더를 열 수 없음</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>일일 목표</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Focus Sync</source>
        <translation>집중 동기화</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Hooks found</source>
        <translation>훅 있음</translation>
    </message>
    <message>
        <source>Hooks missing</source>
        <translation>훅 없음</translation>
    </message>
    <message>
        <source>How to make the two hooks</source>
        <translation>두 훅을 만드는 방법</translation>
    </message>
    <message>
        <source>Instead of “~15 min”.</source>
        <translation>“약 15분” 대신 표시합니다.</translation>
    </message>
    <message>
        <source>Keeps your Focus sessions alike on your computers through a folder your sync program shares between them.</source>
        <translation>동기화 프로그램이 공유하는 폴더를 통해 여러 컴퓨터의 집중 세션을 똑같이 유지합니다.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>나가기</translation>
    </message>
    <message>
        <source>Leave…</source>
        <translation>나가기…</translation>
    </message>
    <message>
        <source>Minutes of focus and break. You can change it while the timer is not running.</source>
        <translation>집중 및 휴식 시간(분)입니다. 타이머가 실행 중이 아닐 때 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>On, through “%1”</source>
        <translation>켬, “%1” 사용</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>훅 폴더 열기</translation>
    </message>
    <message>
        <source>Orvu couldn’t make the folder for its hooks.</source>
        <translation>Orvu가 훅용 폴더를 만들지 못했습니다.</translation>
    </message>
    <message>
        <source>Pausing Orvu completes the Raycast session; resuming starts a new one.</source>
        <translation>Orvu를 일시 정지하면 Raycast 세션이 완료되고, 다시 시작하면 새 세션이 시작됩니다.</translation>
    </message>
    <message>
        <source>Raycast</source>
        <translation>Raycast</translation>
    </message>
    <message>
        <source>Raycast categories to block, separated by commas. Leave empty to use your Raycast Focus settings.</source>
        <translation>차단할 Raycast 카테고리(쉼표로 구분). 비워 두면 Raycast Focus 설정을 사용합니다.</translation>
    </message>
    <message>
        <source>Removes the Focus sessions from the Focus Report and the widgets on all your devices.</source>
        <translation>모든 기기의 집중 보고서와 위젯에서 집중 세션을 제거합니다.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>리듬</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Show exact time</source>
        <translation>정확한 시간 표시</translation>
    </message>
    <message>
        <source>Start Raycast Focus with Orvu Focus</source>
        <translation>Orvu 집중과 함께 Raycast Focus 시작</translation>
    </message>
    <message>
        <source>Stop syncing Focus sessions?</source>
        <translation>집중 세션 동기화를 중지할까요?</translation>
    </message>
    <message>
        <source>Sync between computers</source>
        <translation>컴퓨터 간 동기화</translation>
    </message>
    <message>
        <source>Sync unavailable</source>
        <translation>동기화 사용 불가</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>동기화됨</translation>
    </message>
    <message>
        <source>System Focus</source>
        <translation>시스템 집중 모드</translation>
    </message>
    <message>
        <source>The Focus time you aim for each day. The Focus widget shows your progress.</source>
        <translation>매일 목표로 하는 집중 시간입니다. 집중 위젯에 진행 상황이 표시됩니다.</translation>
    </message>
    <message>
        <source>The sync in “%1” was started again on another computer. Leave, then join with its new setup code.</source>
        <translation>“%1”의 동기화가 다른 컴퓨터에서 다시 시작되었습니다. 나간 다음 새 설정 코드로 참가하세요.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>이 작업은 실행 취소할 수 없습니다.</translation>
    </message>
    <message>
        <source>This computer forgets the folder’s key. The folder and your other computers keep their sessions; you can join again with the setup code.</source>
        <translation>이 컴퓨터에서 폴더의 키를 삭제합니다. 폴더와 다른 컴퓨터의 세션은 유지되며, 설정 코드로 다시 참가할 수 있습니다.</translation>
    </message>
    <message>
        <source>This computer has no key for “%1”. Leave, then join with the setup code.</source>
        <translation>이 컴퓨터에는 “%1”의 키가 없습니다. 나간 다음 설정 코드로 참가하세요.</translation>
    </message>
    <message>
        <source>Through “%1”</source>
        <translation>“%1” 사용</translation>
    </message>
    <message>
        <source>Turn on a Focus mode during Focus sessions</source>
        <translation>집중 세션 동안 집중 모드 켜기</translation>
    </message>
    <message>
        <source>Waiting for “%1” to arrive from your sync program</source>
        <translation>동기화 프로그램에서 “%1”이(가) 도착하기를 기다리는 중</translation>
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
        <translation>취소</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>폴더 선택…</translation>
    </message>
    <message>
        <source>Choose a folder your sync program keeps alike on all your computers. Orvu keeps its Focus sessions there, encrypted with a key only your computers know.</source>
        <translation>동기화 프로그램이 모든 컴퓨터에서 똑같이 유지하는 폴더를 선택하세요. Orvu는 내 컴퓨터만 아는 키로 암호화하여 그곳에 집중 세션을 보관합니다.</translation>
    </message>
    <message>
        <source>Choose the Synced Folder</source>
        <translation>동기화 폴더 선택</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>폴더: %1</translation>
    </message>
    <message>
        <source>Join the Focus sync of another computer</source>
        <translation>다른 컴퓨터의 집중 동기화에 참가</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>선택한 폴더 없음</translation>
    </message>
    <message>
        <source>Orvu couldn’t keep the key in the keyring. Unlock the keyring and try again.</source>
        <translation>Orvu가 키를 키링에 보관하지 못했습니다. 키링 잠금을 해제한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Orvu couldn’t set up Focus sync in this folder. Check that the folder can be written and that the keyring is unlocked, then try again.</source>
        <translation>Orvu가 이 폴더에 집중 동기화를 설정하지 못했습니다. 폴더에 쓸 수 있는지, 키링 잠금이 해제되어 있는지 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Set Up Focus Sync</source>
        <translation>집중 동기화 설정</translation>
    </message>
    <message>
        <source>Setup code</source>
        <translation>설정 코드</translation>
    </message>
    <message>
        <source>Start a new Focus sync in this folder</source>
        <translation>이 폴더에서 새 집중 동기화 시작</translation>
    </message>
    <message>
        <source>Start over in this folder</source>
        <translation>이 폴더에서 처음부터 다시 시작</translation>
    </message>
    <message>
        <source>Sync Focus sessions through a folder</source>
        <translation>폴더를 통해 집중 세션 동기화</translation>
    </message>
    <message>
        <source>This folder already holds a Focus sync: starting over resets it on every computer.</source>
        <translation>이 폴더에는 이미 집중 동기화가 있습니다. 처음부터 다시 시작하면 모든 컴퓨터에서 초기화됩니다.</translation>
    </message>
    <message>
        <source>This folder holds no Focus sync yet. Start one on another computer, or wait until your sync program has brought the folder here.</source>
        <translation>이 폴더에는 아직 집중 동기화가 없습니다. 다른 컴퓨터에서 시작하거나, 동기화 프로그램이 폴더를 이곳으로 가져올 때까지 기다리세요.</translation>
    </message>
    <message>
        <source>This setup code doesn’t fit the Focus sync in this folder. Check the code and try again.</source>
        <translation>이 설정 코드는 이 폴더의 집중 동기화와 맞지 않습니다. 코드를 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Type this code on each of your other computers to join. It is shown only now: copy it or write it down before you close this window. A lost code cannot be recovered; the sync is then started again.</source>
        <translation>참가하려면 다른 각 컴퓨터에서 이 코드를 입력하세요. 코드는 지금만 표시됩니다. 이 창을 닫기 전에 복사하거나 적어 두세요. 잃어버린 코드는 복구할 수 없으며, 그 경우 동기화를 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <source>Your setup code</source>
        <translation>내 설정 코드</translation>
    </message>
</context>
<context>
    <name>orvu::GeneralSettingsTab</name>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>몇 가지 익명 집계(IP, 계정, 캘린더 데이터 제외). 기본적으로 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Apply app theme to widgets</source>
        <translation>위젯에 앱 테마 적용</translation>
    </message>
    <message>
        <source>Choose how Orvu looks and appears in the tray and on its app icon.</source>
        <translation>Orvu의 모양과 트레이 및 앱 아이콘에 표시되는 방식을 설정합니다.</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>계정, 기기 이름, 캘린더 데이터가 포함되지 않은 충돌 및 멈춤 보고서. 기본적으로 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Customize Right Sidebar</source>
        <translation>오른쪽 사이드바 사용자 지정</translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation>사용자 지정…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Guest suggestions and avatars always use your Google contacts. Turn this off to keep Orvu out of the system address book.</source>
        <translation>게스트 추천과 아바타에는 항상 Google 주소록이 사용됩니다. Orvu가 시스템 주소록을 사용하지 않게 하려면 이 옵션을 끄세요.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>If both the date and countdown are off, Orvu is hidden from the tray.</source>
        <translation>날짜와 카운트다운이 모두 꺼져 있으면 Orvu가 트레이에 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Nerd Fonts</source>
        <translation>Nerd Fonts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Orvu couldn’t change its login entry. Nothing was changed.</source>
        <translation>Orvu가 로그인 시 실행 항목을 변경하지 못했습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Orvu keeps this icon current, also while it’s closed.</source>
        <translation>Orvu는 종료되어 있는 동안에도 이 아이콘을 최신 상태로 유지합니다.</translation>
    </message>
    <message>
        <source>Orvu shows this icon while it’s open. While Orvu is closed, your desktop shows the Modern icon.</source>
        <translation>Orvu가 열려 있는 동안 이 아이콘을 표시합니다. Orvu가 종료되어 있는 동안에는 데스크톱에 모던 아이콘이 표시됩니다.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인 정보</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Reminders arrive while no Orvu window is open.</source>
        <translation>Orvu 창이 열려 있지 않아도 미리 알림이 도착합니다.</translation>
    </message>
    <message>
        <source>Restart Orvu to apply the language change.</source>
        <translation>언어 변경을 적용하려면 Orvu를 다시 시작하세요.</translation>
    </message>
    <message>
        <source>Right Sidebar</source>
        <translation>오른쪽 사이드바</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>로그인 시 백그라운드에서 실행</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>충돌 보고서 보내기</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>익명 사용 통계 공유</translation>
    </message>
    <message>
        <source>Show Orvu in the tray</source>
        <translation>트레이에 Orvu 표시</translation>
    </message>
    <message>
        <source>Show countdown to next event</source>
        <translation>다음 일정까지 카운트다운 표시</translation>
    </message>
    <message>
        <source>Show day and date</source>
        <translation>요일 및 날짜 표시</translation>
    </message>
    <message>
        <source>Show event title with countdown</source>
        <translation>카운트다운과 함께 일정 제목 표시</translation>
    </message>
    <message>
        <source>Show today’s date on the app icon</source>
        <translation>앱 아이콘에 오늘 날짜 표시</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>글자 크기</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Tray and App Icon</source>
        <translation>트레이 및 앱 아이콘</translation>
    </message>
    <message>
        <source>Typography &amp; Language</source>
        <translation>글꼴 및 언어</translation>
    </message>
    <message>
        <source>Use contacts from this computer</source>
        <translation>이 컴퓨터의 연락처 사용</translation>
    </message>
    <message>
        <source>Use live calendar updates</source>
        <translation>실시간 캘린더 업데이트 사용</translation>
    </message>
    <message>
        <source>When off, widgets follow the system appearance. Desktop tint always uses system colors for readability.</source>
        <translation>끄면 위젯이 시스템 모양을 따릅니다. 데스크톱 색조는 가독성을 위해 항상 시스템 색상을 사용합니다.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>위젯</translation>
    </message>
</context>
<context>
    <name>orvu::GoToDatePanel</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
</context>
<context>
    <name>orvu::GoogleClientForm</name>
    <message>
        <source>A client ID ends in “.apps.googleusercontent.com”.</source>
        <translation>클라이언트 ID는 “.apps.googleusercontent.com”으로 끝납니다.</translation>
    </message>
    <message>
        <source>A client secret is 16 to 128 letters, digits, “-” and “_”.</source>
        <translation>클라이언트 보안 비밀은 영문자, 숫자, “-”, “_”로 이루어진 16~128자입니다.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>클라이언트 ID</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>클라이언트 보안 비밀</translation>
    </message>
    <message>
        <source>Enter the client ID and secret as Google’s cloud console shows them.</source>
        <translation>Google 클라우드 콘솔에 표시된 그대로 클라이언트 ID와 보안 비밀을 입력하세요.</translation>
    </message>
    <message>
        <source>Orvu couldn’t read the client settings you already have, so it changed nothing.</source>
        <translation>Orvu가 기존 클라이언트 설정을 읽지 못해 아무것도 변경하지 않았습니다.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the client. Nothing was changed.</source>
        <translation>Orvu가 클라이언트를 저장하지 못했습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Orvu saved the client but couldn’t read it back.</source>
        <translation>Orvu가 클라이언트를 저장했지만 다시 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>This copy of Orvu comes without a Google client for signing in. You can use one of your own: create an OAuth client of the type “Desktop app” in Google’s cloud console and enter its client ID and secret here. Orvu keeps them in your own settings, readable only by you.</source>
        <translation>이 Orvu에는 로그인용 Google 클라이언트가 포함되어 있지 않습니다. 직접 만든 클라이언트를 사용할 수 있습니다. Google 클라우드 콘솔에서 유형이 “데스크톱 앱”인 OAuth 클라이언트를 만들고 여기에 클라이언트 ID와 보안 비밀을 입력하세요. Orvu는 이를 본인만 읽을 수 있는 본인의 설정에 보관합니다.</translation>
    </message>
    <message>
        <source>Use This Client</source>
        <translation>이 클라이언트 사용</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImport</name>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 외 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries cancel occurrences of repeating events that this import does not hold; nothing was added for them.</source>
        <translation>
            <numerusform>항목 %Ln개는 이 가져오기에 포함되지 않은 반복 일정의 회차를 취소하는 항목입니다. 이 항목들에 대해서는 아무것도 추가되지 않았습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries change occurrences of repeating events that this import does not hold; they were added as events of their own.</source>
        <translation>
            <numerusform>항목 %Ln개는 이 가져오기에 포함되지 않은 반복 일정의 회차를 변경하는 항목입니다. 이 항목들은 별도의 일정으로 추가되었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>A file ends in the middle of an entry, which was not imported.</source>
        <translation>파일이 항목 중간에서 끝나 해당 항목을 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>A file that could not be read was not imported.</source>
        <translation>읽을 수 없는 파일이 있어 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>A file with an entry larger than 1 MB was not imported.</source>
        <translation>1MB보다 큰 항목이 있는 파일을 가져오지 않았습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2 before the import stopped.</source>
        <translation>
            <numerusform>가져오기가 중단되기 전에 일정 %Ln개 중 %L1개를 %2에 추가했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2; the import was cancelled.</source>
        <translation>
            <numerusform>일정 %Ln개 중 %L1개를 %2에 추가했습니다. 가져오기가 취소되었습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln events to %1.</source>
        <translation>
            <numerusform>일정 %Ln개를 %1에 추가했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>캘린더 파일 (*.ics)</translation>
    </message>
    <message>
        <source>Choose a calendar that Orvu can edit.</source>
        <translation>Orvu에서 편집할 수 있는 캘린더를 선택하세요.</translation>
    </message>
    <message>
        <source>Connect or enable a calendar that Orvu can edit, then try again.</source>
        <translation>Orvu에서 편집할 수 있는 캘린더를 연결하거나 사용 설정한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn’t import .ics</source>
        <translation>.ics를 가져올 수 없음</translation>
    </message>
    <message>
        <source>Events marked as cancelled were not imported.</source>
        <translation>취소됨으로 표시된 일정은 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>Import .ics File</source>
        <translation>.ics 파일 가져오기</translation>
    </message>
    <message>
        <source>Imported .ics</source>
        <translation>.ics 가져옴</translation>
    </message>
    <message>
        <source>One entry cancels an occurrence of a repeating event that this import does not hold; nothing was added for it.</source>
        <translation>항목 1개는 이 가져오기에 포함되지 않은 반복 일정의 회차를 취소하는 항목입니다. 이 항목에 대해서는 아무것도 추가되지 않았습니다.</translation>
    </message>
    <message>
        <source>One entry changes an occurrence of a repeating event that this import does not hold; it was added as an event of its own.</source>
        <translation>항목 1개는 이 가져오기에 포함되지 않은 반복 일정의 회차를 변경하는 항목입니다. 이 항목은 별도의 일정으로 추가되었습니다.</translation>
    </message>
    <message>
        <source>Only the first 10,000 events were imported.</source>
        <translation>처음 10,000개의 일정만 가져왔습니다.</translation>
    </message>
    <message>
        <source>Orvu could not save the imported events. Please try again.</source>
        <translation>Orvu가 가져온 일정을 저장하지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Some events come more than once; only the latest copy of each was imported.</source>
        <translation>일부 일정이 여러 번 들어 있어 각각 최신 사본만 가져왔습니다.</translation>
    </message>
    <message>
        <source>Some repeat rules, reminders or guests could not be imported.</source>
        <translation>일부 반복 규칙, 미리 알림 또는 게스트를 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>These repeating events were not imported, as their time zone matches none that Google Calendar knows: %1.</source>
        <translation>이 반복 일정들은 시간대가 Google Calendar에서 인식하는 어떤 시간대와도 일치하지 않아 가져오지 않았습니다: %1.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>이 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>This file doesn’t contain any supported calendar events.</source>
        <translation>이 파일에는 지원되는 캘린더 일정이 없습니다.</translation>
    </message>
    <message>
        <source>This file has an entry larger than 1 MB, more than Orvu imports.</source>
        <translation>이 파일에는 1MB보다 큰 항목이 있어 Orvu가 가져올 수 있는 한도를 넘습니다.</translation>
    </message>
    <message>
        <source>This file holds only cancelled events, which are not imported.</source>
        <translation>이 파일에는 취소된 일정만 있어 가져오지 않습니다.</translation>
    </message>
    <message>
        <source>This file is larger than 10 MB, more than Orvu imports.</source>
        <translation>이 파일은 10MB보다 커서 Orvu가 가져올 수 있는 한도를 넘습니다.</translation>
    </message>
    <message>
        <source>This repeating event was not imported, as its time zone matches none that Google Calendar knows: %1.</source>
        <translation>이 반복 일정은 시간대가 Google Calendar에서 인식하는 어떤 시간대와도 일치하지 않아 가져오지 않았습니다: %1.</translation>
    </message>
    <message>
        <source>“%1” from %2</source>
        <translation>“%1”(%2부터)</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportDestinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Choose where to add the events from this .ics file.</source>
        <translation>이 .ics 파일의 일정을 추가할 위치를 선택하세요.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Import calendar events</source>
        <translation>캘린더 일정 가져오기</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>가져올 위치</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportProgressSheet</name>
    <message numerus="yes">
        <source>Added %L1 of %Ln events</source>
        <translation>
            <numerusform>일정 %Ln개 중 %L1개 추가됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Importing calendar events</source>
        <translation>캘린더 일정을 가져오는 중</translation>
    </message>
    <message>
        <source>Stopping after the events being added…</source>
        <translation>추가 중인 일정이 끝나면 중지합니다…</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertRow</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertsSection</name>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>알림 추가</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Calendar default</source>
        <translation>캘린더 기본값</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>일정 4주 전까지의 아무 시간이나 선택하세요.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>사용자 지정…</translation>
    </message>
    <message>
        <source>No alert</source>
        <translation>알림 없음</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>캘린더 기본값 사용</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAttendanceRow</name>
    <message>
        <source>Going?</source>
        <translation>참석하나요?</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAutoDeclineSection</name>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>채팅: 방해 금지</translation>
    </message>
    <message>
        <source>Decline meetings</source>
        <translation>회의 거절</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>거절 메시지</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>대상</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorCalendarSection</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1에는 편집 가능한 기본 Google Calendar가 필요합니다.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>루틴</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>표시 방식</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>공개 범위</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDateTimeSection</name>
    <message>
        <source>Add time</source>
        <translation>시간 추가</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>종일</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>날짜 및 시간 편집</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Ends in</source>
        <comment>label of the time zone the event ends in</comment>
        <translation>종료 시간대</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Starts in</source>
        <comment>label of the time zone the event starts in</comment>
        <translation>시작 시간대</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>시간대</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>설명 추가</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>설명 편집</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>간단히 보기</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>더 보기</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDraftHeader</name>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestRow</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestsSection</name>
    <message>
        <source>Add people or rooms</source>
        <translation>사용자 또는 회의실 추가</translation>
    </message>
    <message>
        <source>Find a Time</source>
        <translation>시간 찾기</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>게스트</translation>
    </message>
    <message>
        <source>Guests can</source>
        <translation>게스트 권한</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>다른 사람 초대</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>일정 수정</translation>
    </message>
    <message>
        <source>Propose New Time…</source>
        <translation>새 시간 제안…</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>게스트 목록 보기</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorHeader</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Kept on this computer. Click to send it now.</source>
        <translation>이 컴퓨터에 보관되어 있습니다. 지금 보내려면 클릭하세요.</translation>
    </message>
    <message>
        <source>Not saved — Retry</source>
        <translation>저장 안 됨 — 다시 시도</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>저장됨</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>저장 중…</translation>
    </message>
    <message>
        <source>Title required</source>
        <translation>제목 필요</translation>
    </message>
    <message>
        <source>Waiting for Google</source>
        <translation>Google 전송 대기 중</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorLocationVideoSection</name>
    <message>
        <source>Add location</source>
        <translation>위치 추가</translation>
    </message>
    <message>
        <source>Enter a valid link</source>
        <translation>올바른 링크를 입력하세요</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참가</translation>
    </message>
    <message>
        <source>Location &amp; Video</source>
        <translation>위치 및 화상</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>화상</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorQuestionDialogs</name>
    <message>
        <source>Contacts access is off</source>
        <translation>연락처 접근이 꺼져 있습니다</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>시리즈를 업데이트할 수 없음</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>게스트를 계속 직접 추가하거나 설정에서 Orvu의 연락처 접근을 켤 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorRepeatRows</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n회</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>횟수 지정…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>Google의 사용자 지정 규칙이 유지됩니다</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>종료 날짜</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>횟수</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>날짜 지정</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>반복 요일</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorSection</name>
    <message>
        <source>Heading</source>
        <translation>제목</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTaskSections</name>
    <message>
        <source>Add a date</source>
        <translation>날짜 추가</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>마감</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>날짜 제거</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTitleSection</name>
    <message>
        <source>Add title or describe event</source>
        <translation>제목을 추가하거나 일정을 설명하세요</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorWorkingLocationSection</name>
    <message>
        <source>Location name</source>
        <translation>위치 이름</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>사무실 이름(선택 사항)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowCommands</name>
    <message>
        <source>Google Tasks stores only a due date — its API cannot record a time of day. The time you just set is kept by Orvu on this computer, so the task still appears as all-day in Google Calendar and on your other devices.</source>
        <translation>Google Tasks는 마감 날짜만 저장하며, API로 시각을 기록할 수 없습니다. 방금 설정한 시간은 Orvu가 이 컴퓨터에 보관하므로, Google Calendar와 다른 기기에서는 할 일이 여전히 종일로 표시됩니다.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Task times stay in Orvu</source>
        <translation>할 일 시간은 Orvu에 보관됩니다</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowScene</name>
    <message>
        <source>The file that holds your calendar data is damaged. Orvu can restore its last backup, or set the damaged file aside and start afresh; the damaged file is kept either way.</source>
        <translation>캘린더 데이터가 들어 있는 파일이 손상되었습니다. Orvu는 마지막 백업을 복원하거나, 손상된 파일을 따로 옮겨 두고 새로 시작할 수 있습니다. 어느 쪽이든 손상된 파일은 보관됩니다.</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowToolbar</name>
    <message>
        <source>Calendars</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>초대</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>월</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>새 일정</translation>
    </message>
    <message>
        <source>New event (C)</source>
        <translation>새 일정 (C)</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>집중 시간 계획</translation>
    </message>
    <message>
        <source>Plan Focus time (F)</source>
        <translation>집중 시간 계획 (F)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Refresh (R)</source>
        <translation>새로 고침 (R)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Search (/)</source>
        <translation>검색 (/)</translation>
    </message>
    <message>
        <source>Toggle right sidebar</source>
        <translation>오른쪽 사이드바 전환</translation>
    </message>
    <message>
        <source>View Mode</source>
        <translation>보기 모드</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>주</translation>
    </message>
</context>
<context>
    <name>orvu::MeetingProviderRow</name>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>회사/학교 Microsoft 연결</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Zoom 연결</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>연결 중</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>연결 안 됨</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarMenu</name>
    <message>
        <source>%1 mode</source>
        <translation>%1 모드</translation>
    </message>
    <message>
        <source>ALL DAY</source>
        <translation>종일</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>종일</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참가</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>%1 통화 참가</translation>
    </message>
    <message>
        <source>No upcoming events</source>
        <translation>다가오는 일정 없음</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Orvu 종료</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>타이머 재설정</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Skip to next session</source>
        <translation>다음 세션으로 건너뛰기</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Starting Orvu…</source>
        <translation>Orvu를 시작하는 중…</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>Timer progress</source>
        <translation>타이머 진행률</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>내일</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>다가오는 일정</translation>
    </message>
    <message>
        <source>Upcoming %1</source>
        <translation>다가오는 %1</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarPanelWindow</name>
    <message>
        <source>Orvu menu</source>
        <translation>Orvu 메뉴</translation>
    </message>
</context>
<context>
    <name>orvu::MiniCalendarView</name>
    <message>
        <source>Next month</source>
        <translation>다음 달</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>이전 달</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
</context>
<context>
    <name>orvu::NewCalendarSheet</name>
    <message>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>Action failed.</source>
        <translation>작업에 실패했습니다.</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>캘린더 이름</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>새 캘린더</translation>
    </message>
</context>
<context>
    <name>orvu::NotificationsSettingsTab</name>
    <message>
        <source>A nudge shortly before a meeting ends, so you can wrap up.</source>
        <translation>회의가 끝나기 직전에 알려 주어 마무리할 수 있게 합니다.</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>알림 추가</translation>
    </message>
    <message>
        <source>Alert before end</source>
        <translation>종료 전 알림</translation>
    </message>
    <message>
        <source>Alerts on this device</source>
        <translation>이 기기의 알림</translation>
    </message>
    <message>
        <source>All-day events</source>
        <translation>종일 일정</translation>
    </message>
    <message>
        <source>An invitation you haven’t responded to stays silent until you accept it.</source>
        <translation>응답하지 않은 초대는 수락할 때까지 알리지 않습니다.</translation>
    </message>
    <message>
        <source>App Icon Badge</source>
        <translation>앱 아이콘 배지</translation>
    </message>
    <message>
        <source>App icon badge cleared. Scheduled and delivered notifications were not removed.</source>
        <translation>앱 아이콘 배지를 지웠습니다. 예약된 알림과 전달된 알림은 제거되지 않았습니다.</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>통화</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>다시 확인</translation>
    </message>
    <message>
        <source>Choose event alerts, meeting reminders, invitations, conflicts, and the app icon badge.</source>
        <translation>일정 알림, 회의 미리 알림, 초대, 충돌, 앱 아이콘 배지를 설정합니다.</translation>
    </message>
    <message>
        <source>Clear Notification Badge</source>
        <translation>알림 배지 지우기</translation>
    </message>
    <message>
        <source>Create travel buffers for events with locations and alert when it’s time to leave.</source>
        <translation>위치가 있는 일정에 이동 시간을 확보하고 출발할 시간이 되면 알립니다.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>사용자 지정…</translation>
    </message>
    <message>
        <source>Default Alerts</source>
        <translation>기본 알림</translation>
    </message>
    <message>
        <source>Event alerts appear once your desktop’s notification service is running.</source>
        <translation>데스크톱 알림 서비스가 실행되면 일정 알림이 표시됩니다.</translation>
    </message>
    <message>
        <source>Meeting ending alert</source>
        <translation>회의 종료 알림</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>No alerts for timed events</source>
        <translation>시간 지정 일정 알림 없음</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>실행 중인 알림 서비스 없음</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Notify on new invitations</source>
        <translation>새 초대 알림</translation>
    </message>
    <message>
        <source>Notify on schedule conflicts</source>
        <translation>일정 충돌 알림</translation>
    </message>
    <message>
        <source>Only alert for events you answered</source>
        <translation>응답한 일정만 알림</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>알림 제거</translation>
    </message>
    <message>
        <source>Timed event alert</source>
        <translation>시간 지정 일정 알림</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>이동 시간</translation>
    </message>
    <message>
        <source>Up to five alerts. These apply to timed events without an event-specific reminder.</source>
        <translation>최대 5개의 알림. 일정별 미리 알림이 없는 시간 지정 일정에 적용됩니다.</translation>
    </message>
    <message>
        <source>Use this to keep alerts on one device only.</source>
        <translation>알림을 한 기기에서만 받으려면 이 옵션을 사용하세요.</translation>
    </message>
    <message>
        <source>Video calls always show an alert 1 minute before.</source>
        <translation>화상 통화는 항상 1분 전에 알림이 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>orvu::OfflineBanner</name>
    <message>
        <source>Offline — changes will sync when you&apos;re back online.</source>
        <translation>오프라인 — 다시 온라인 상태가 되면 변경 사항이 동기화됩니다.</translation>
    </message>
</context>
<context>
    <name>orvu::OpenSourceLicensesView</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>오픈 소스 라이선스</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroEndButton</name>
    <message>
        <source>End</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>블록 종료</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroExtendButton</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1분</translation>
    </message>
    <message numerus="yes">
        <source>Add %n minutes</source>
        <translation>
            <numerusform>%n분 추가</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroLengthPicker</name>
    <message>
        <source>Focus length</source>
        <translation>집중 길이</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMediumLayout</name>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMoreButton</name>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroPromptCard</name>
    <message>
        <source>Focus block started: %1. Switch?</source>
        <translation>집중 블록이 시작되었습니다: %1. 전환할까요?</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>button: release the rest of the block</comment>
        <translation>비우기</translation>
    </message>
    <message>
        <source>Free the rest of the block?</source>
        <translation>블록의 남은 시간을 비울까요?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>현재 설정 유지</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>전환</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroService</name>
    <message>
        <source>Block moved</source>
        <translation>블록 이동됨</translation>
    </message>
    <message>
        <source>Block removed</source>
        <translation>블록 제거됨</translation>
    </message>
    <message>
        <source>Choose one of the lengths 5/1, 15/3, 25/5 or 45/15.</source>
        <translation>5/1, 15/3, 25/5, 45/15 중 하나의 길이를 선택하세요.</translation>
    </message>
    <message numerus="yes">
        <source>Extend by %1 to %n minutes.</source>
        <translation>
            <numerusform>%1~%n분 범위에서 연장하세요.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Focus for %1 to %n minutes.</source>
        <translation>
            <numerusform>집중 시간은 %1~%n분 범위로 설정하세요.</numerusform>
        </translation>
    </message>
    <message>
        <source>The length changes only while the timer is at rest.</source>
        <translation>길이는 타이머가 멈춰 있을 때만 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>The timer is running or paused.</source>
        <translation>타이머가 실행 중이거나 일시 정지되어 있습니다.</translation>
    </message>
    <message>
        <source>There is no phase to extend.</source>
        <translation>연장할 단계가 없습니다.</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSizeLayout</name>
    <message>
        <source>Done for Now</source>
        <translation>여기까지</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>집중 시간</translation>
    </message>
    <message>
        <source>If you&apos;re in the flow, keep going.</source>
        <translation>흐름을 타고 있다면 계속하세요.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>%1까지</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSmallLayout</name>
    <message>
        <source>Break</source>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>휴식 끝</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>집중 %1분</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>집중 완료</translation>
    </message>
</context>
<context>
    <name>orvu::RateLimitBanner</name>
    <message>
        <source>Sync now</source>
        <translation>지금 동기화</translation>
    </message>
    <message>
        <source>Sync paused by Google rate limit. Resuming in %1s.</source>
        <translation>Google 요청 한도로 동기화가 일시 정지되었습니다. %1초 후 다시 시작합니다.</translation>
    </message>
</context>
<context>
    <name>orvu::ResponsivenessReportWindow</name>
    <message>
        <source>Orvu — Responsiveness Report</source>
        <translation>Orvu — 응답성 보고서</translation>
    </message>
</context>
<context>
    <name>orvu::RightPaneController</name>
    <message>
        <source>Inspector</source>
        <translation>인스펙터</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>집중 시간 계획</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>위젯</translation>
    </message>
</context>
<context>
    <name>orvu::RightSidebarContentModifier</name>
    <message>
        <source>Focus report</source>
        <translation>집중 보고서</translation>
    </message>
</context>
<context>
    <name>orvu::ScopeReconnectBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>다시 묻지 않기</translation>
    </message>
    <message>
        <source>Don&apos;t ask again for %1</source>
        <translation>%1에 대해 다시 묻지 않기</translation>
    </message>
    <message>
        <source>Google Tasks, meeting rooms and availability need permissions these accounts have not granted yet: </source>
        <translation>Google Tasks, 회의실, 가능한 시간에는 이 계정들이 아직 부여하지 않은 권한이 필요합니다: </translation>
    </message>
    <message>
        <source>New Google permissions needed</source>
        <translation>새 Google 권한 필요</translation>
    </message>
    <message>
        <source>·  Click to reconnect.</source>
        <translation>·  클릭하여 다시 연결하세요.</translation>
    </message>
</context>
<context>
    <name>orvu::SearchPaneView</name>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>맞춤법을 확인하거나 다른 검색어로 검색하세요.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>검색 지우기</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Events could not be read just now. Orvu will try again.</source>
        <translation>지금은 일정을 읽을 수 없습니다. Orvu가 다시 시도합니다.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참가</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>“%1”에 대한 결과 없음</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Search events...</source>
        <translation>일정 검색...</translation>
    </message>
    <message>
        <source>Titles, places and notes, a year back and ahead.</source>
        <translation>전후 1년간의 제목, 장소, 메모.</translation>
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
            <numerusform>지난 일정 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>예정 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Past · %1</source>
        <translation>지난 일정 · %1</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>%1개 더 보기</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsAdvancedToggle</name>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>접힘</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>펼침</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsHelpIcon</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>orvu::ShortcutsHelpPopover</name>
    <message>
        <source>Add a program or script named exactly &lt;b&gt;“orvu Focus On”&lt;/b&gt; that turns your Focus mode on.</source>
        <translation>집중 모드를 켜는 프로그램이나 스크립트를 정확히 &lt;b&gt;“orvu Focus On”&lt;/b&gt;이라는 이름으로 추가하세요.</translation>
    </message>
    <message>
        <source>Add a second one named exactly &lt;b&gt;“orvu Focus Off”&lt;/b&gt; that turns it off.</source>
        <translation>집중 모드를 끄는 두 번째 것을 정확히 &lt;b&gt;“orvu Focus Off”&lt;/b&gt;라는 이름으로 추가하세요.</translation>
    </message>
    <message>
        <source>Create two hooks</source>
        <translation>훅 두 개 만들기</translation>
    </message>
    <message>
        <source>Make both executable and writable only by you.</source>
        <translation>두 파일 모두 실행 가능하게 하고 본인만 쓸 수 있게 하세요.</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>훅 폴더 열기</translation>
    </message>
    <message>
        <source>Open the hooks folder.</source>
        <translation>훅 폴더를 엽니다.</translation>
    </message>
    <message>
        <source>Orvu runs them in the background to switch your Focus mode. During a Focus session it also turns on your desktop’s do-not-disturb.</source>
        <translation>Orvu는 집중 모드를 전환하기 위해 이들을 백그라운드에서 실행합니다. 집중 세션 동안에는 데스크톱의 방해 금지도 켭니다.</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarDisclosureHeader</name>
    <message>
        <source>Collapsed</source>
        <translation>접힘</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>펼침</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarOverflowScroll</name>
    <message>
        <source>More below</source>
        <translation>아래에 더 있음</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarSettingsTab</name>
    <message>
        <source>Choose which widgets the right sidebar shows and in what order.</source>
        <translation>오른쪽 사이드바에 표시할 위젯과 순서를 설정합니다.</translation>
    </message>
    <message>
        <source>Default layout</source>
        <translation>기본 레이아웃</translation>
    </message>
    <message>
        <source>Focus and break timer with a progress ring.</source>
        <translation>진행률 링이 있는 집중 및 휴식 타이머.</translation>
    </message>
    <message>
        <source>Google Tasks due today, with a box to tick.</source>
        <translation>오늘 마감인 Google Tasks를 체크 상자와 함께 표시합니다.</translation>
    </message>
    <message>
        <source>Hidden widgets keep their place, so switching one back on puts it where it was.</source>
        <translation>숨긴 위젯은 위치가 유지되므로 다시 켜면 원래 자리에 놓입니다.</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>Restores the original widgets and order.</source>
        <translation>원래 위젯과 순서로 되돌립니다.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>사이드바</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>오늘과 내일의 일정을 한눈에.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>위젯</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsTableModel</name>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n시간 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
    <message>
        <source>Access</source>
        <translation>접근 권한</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>커서</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>마지막 동기화</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>이번 실행</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>in the future</source>
        <translation>미래</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>방금</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>어제</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsView</name>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>보고서 복사</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>No calendars are stored on this computer.</source>
        <translation>이 컴퓨터에 저장된 캘린더가 없습니다.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>동기화 진단</translation>
    </message>
</context>
<context>
    <name>orvu::SyncedSettingsRows</name>
    <message>
        <source>Last successful sync</source>
        <translation>마지막 동기화 성공</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>아직 동기화 안 됨</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Settings, task list colors and account names are kept, encrypted, in the synced folder you set up for focus sessions, and merged whenever you open the app, so every computer that joined that folder shares them. Google accounts stay in each computer&apos;s keyring: this switch does not affect them.</source>
        <translation>설정, 할 일 목록 색상, 계정 이름은 집중 세션용으로 설정한 동기화 폴더에 암호화되어 보관되고 앱을 열 때마다 병합되므로, 그 폴더에 참가한 모든 컴퓨터가 공유합니다. Google 계정은 각 컴퓨터의 키링에 남아 있으며 이 스위치의 영향을 받지 않습니다.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>지금 동기화</translation>
    </message>
    <message>
        <source>Sync Settings Now</source>
        <translation>지금 설정 동기화</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>동기화 실패</translation>
    </message>
    <message>
        <source>Sync settings through the synced folder</source>
        <translation>동기화 폴더를 통해 설정 동기화</translation>
    </message>
    <message>
        <source>Synced folder unavailable</source>
        <translation>동기화 폴더 사용 불가</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>최신 상태</translation>
    </message>
</context>
<context>
    <name>orvu::TaskEditorSheet</name>
    <message>
        <source>Add a date</source>
        <translation>날짜 추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>마감</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks는 날짜만 저장합니다. 그리드의 칩에서 Orvu로 할 일에 시간을 지정하세요.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>미완료로 표시</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>완료로 표시</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>“%1”을(를) 저장하지 못해 Google에 아무것도 보내지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>orvu::TaskInspectorView</name>
    <message>
        <source>Add a date</source>
        <translation>날짜 추가</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>메모 추가</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete Task…</source>
        <translation>할 일 삭제…</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>할 일 삭제</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>이 할 일을 삭제할까요?</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>마감</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>미완료로 표시</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>완료로 표시</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>날짜 제거</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>할 일</translation>
    </message>
</context>
<context>
    <name>orvu::TaskTimeRows</name>
    <message>
        <source>Add time</source>
        <translation>시간 추가</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>집중 블록</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>시간 제거</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>이 시간은 Orvu에 보관됩니다. Google Tasks는 날짜만 저장합니다.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsModel</name>
    <message>
        <source>Your task lists could not be read just now. Orvu will try again.</source>
        <translation>지금은 할 일 목록을 읽을 수 없습니다. Orvu가 다시 시도합니다.</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsTab</name>
    <message>
        <source>15 minutes</source>
        <translation>15분</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45분</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60분</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>항상 표시</translation>
    </message>
    <message>
        <source>Block length when dropped on the grid</source>
        <translation>그리드에 놓을 때의 블록 길이</translation>
    </message>
    <message>
        <source>Choose which Google Tasks lists Orvu shows, where they appear, and what happens to finished and overdue work.</source>
        <translation>Orvu에 표시할 Google Tasks 목록, 표시 위치, 완료된 할 일과 기한이 지난 할 일의 처리 방식을 설정합니다.</translation>
    </message>
    <message>
        <source>Completed tasks</source>
        <translation>완료된 할 일</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Keep for a week</source>
        <translation>1주일 동안 표시</translation>
    </message>
    <message>
        <source>Move overdue tasks to today</source>
        <translation>기한이 지난 할 일을 오늘로 이동</translation>
    </message>
    <message>
        <source>New tasks added to</source>
        <translation>새 할 일을 추가할 위치</translation>
    </message>
    <message>
        <source>No task lists synced yet</source>
        <translation>아직 동기화된 할 일 목록 없음</translation>
    </message>
    <message>
        <source>Only lists that are on show their tasks in Orvu.</source>
        <translation>켜져 있는 목록의 할 일만 Orvu에 표시됩니다.</translation>
    </message>
    <message>
        <source>Show tasks on the calendar</source>
        <translation>캘린더에 할 일 표시</translation>
    </message>
    <message>
        <source>Show tasks with no date</source>
        <translation>날짜 없는 할 일 표시</translation>
    </message>
    <message>
        <source>Task Defaults</source>
        <translation>할 일 기본값</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>할 일 목록</translation>
    </message>
    <message>
        <source>Task color</source>
        <translation>할 일 색상</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>할 일</translation>
    </message>
</context>
<context>
    <name>orvu::TimeZoneGutterHeader</name>
    <message>
        <source>Add time zone</source>
        <translation>시간대 추가</translation>
    </message>
    <message>
        <source>Change time zone…</source>
        <translation>시간대 변경…</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>현지 시간대</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Time zone %1, %2</source>
        <translation>시간대 %1, %2</translation>
    </message>
    <message>
        <source>W%1</source>
        <translation>%1주차</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>위젯 추가</translation>
    </message>
    <message>
        <source>Orvu Widgets</source>
        <translation>Orvu 위젯</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetWindow</name>
    <message>
        <source>Edit Widget…</source>
        <translation>위젯 편집…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>위젯 제거</translation>
    </message>
</context>
</TS>
