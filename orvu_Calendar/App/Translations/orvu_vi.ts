<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>AccountsSettingsTab</name>
    <message>
        <source>The calendar data could not be changed. Nothing was removed.</source>
        <translation>Không thể thay đổi dữ liệu lịch. Không có gì bị gỡ.</translation>
    </message>
    <message>
        <source>The calendar data is not open right now.</source>
        <translation>Dữ liệu lịch hiện không mở.</translation>
    </message>
</context>
<context>
    <name>Agenda</name>
    <message>
        <source>%1 earlier</source>
        <translation>%1 mục trước đó</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 mục khác</translation>
    </message>
    <message>
        <source>%1 · %2 free</source>
        <translation>%1 · rảnh %2</translation>
    </message>
    <message>
        <source>%1 · %2 left</source>
        <translation>%1 · còn %2</translation>
    </message>
    <message>
        <source>%1 · in %2</source>
        <translation>%1 · sau %2</translation>
    </message>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · đến %2</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Khối tập trung</translation>
    </message>
    <message>
        <source>Focus blocks could not be read just now. Orvu will try again.</source>
        <translation>Hiện không đọc được các khối tập trung. Orvu sẽ thử lại.</translation>
    </message>
    <message>
        <source>Focus · %1 left</source>
        <translation>Tập trung · còn %1</translation>
    </message>
    <message>
        <source>Focus · until %1</source>
        <translation>Tập trung · đến %1</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Rảnh đến %1</translation>
    </message>
    <message>
        <source>Free until tomorrow %1</source>
        <translation>Rảnh đến %1 ngày mai</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Sau %1</translation>
    </message>
    <message>
        <source>Linked to a task</source>
        <translation>Liên kết với một việc cần làm</translation>
    </message>
    <message>
        <source>Nothing else today</source>
        <translation>Hôm nay không còn gì khác</translation>
    </message>
    <message>
        <source>Now · %1 left</source>
        <translation>Bây giờ · còn %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>Trùng với %1</translation>
    </message>
    <message>
        <source>Until %1</source>
        <translation>Đến %1</translation>
    </message>
    <message>
        <source>Until %1 · next: %2 %3</source>
        <translation>Đến %1 · tiếp theo: %2 lúc %3</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Cuộc gọi video</translation>
    </message>
</context>
<context>
    <name>AgendaDateRange</name>
    <message>
        <source>Today &amp; Tomorrow</source>
        <translation>Hôm nay và ngày mai</translation>
    </message>
    <message>
        <source>Today only</source>
        <translation>Chỉ hôm nay</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>1 day before (9:00 AM)</source>
        <translation>1 ngày trước (9:00 SA)</translation>
    </message>
    <message>
        <source>2 days before (9:00 AM)</source>
        <translation>2 ngày trước (9:00 SA)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>On day of event (9:00 AM)</source>
        <translation>Vào ngày diễn ra sự kiện (9:00 SA)</translation>
    </message>
</context>
<context>
    <name>AppBootstrap</name>
    <message>
        <source>Orvu is still closing the damaged calendar data. Please try again in a moment.</source>
        <translation>Orvu vẫn đang đóng dữ liệu lịch bị hỏng. Vui lòng thử lại sau giây lát.</translation>
    </message>
</context>
<context>
    <name>AppMainMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Sửa</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>Đ&amp;i</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Xem</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Cửa sổ</translation>
    </message>
    <message>
        <source>5 Days View</source>
        <translation>Xem 5 ngày</translation>
    </message>
    <message>
        <source>7 Days View</source>
        <translation>Xem 7 ngày</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>Giới thiệu Orvu</translation>
    </message>
    <message>
        <source>Add 5 Minutes</source>
        <translation>Thêm 5 phút</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Lịch trình</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Lớn hơn</translation>
    </message>
    <message>
        <source>Bring All to Front</source>
        <translation>Đưa tất cả lên trước</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Copy an event or some text first.</source>
        <translation>Hãy sao chép một sự kiện hoặc một đoạn văn bản trước.</translation>
    </message>
    <message>
        <source>Copy some text first.</source>
        <translation>Hãy sao chép một đoạn văn bản trước.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Open Desktop Widgets</source>
        <translation>Không thể mở tiện ích màn hình</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>Xem theo ngày</translation>
    </message>
    <message>
        <source>Declined Events</source>
        <translation>Sự kiện đã từ chối</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Kích thước mặc định</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Delete Selected Event</source>
        <translation>Xóa sự kiện đã chọn</translation>
    </message>
    <message>
        <source>Desktop Widgets…</source>
        <translation>Tiện ích màn hình…</translation>
    </message>
    <message>
        <source>End Session</source>
        <translation>Kết thúc phiên</translation>
    </message>
    <message>
        <source>Eve&amp;nt</source>
        <translation>Sự &amp;kiện</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be cut.</source>
        <translation>Không thể cắt sự kiện của lịch này.</translation>
    </message>
    <message>
        <source>Events of this calendar can&apos;t be deleted.</source>
        <translation>Không thể xóa sự kiện của lịch này.</translation>
    </message>
    <message>
        <source>F&amp;ocus</source>
        <translation>Tậ&amp;p trung</translation>
    </message>
    <message>
        <source>Find Events…</source>
        <translation>Tìm sự kiện…</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Báo cáo Tập trung</translation>
    </message>
    <message>
        <source>Go to Date…</source>
        <translation>Đi đến ngày…</translation>
    </message>
    <message>
        <source>Import .ics File…</source>
        <translation>Nhập tệp .ics…</translation>
    </message>
    <message>
        <source>Inspector Editor</source>
        <translation>Trình chỉnh sửa kiểm tra</translation>
    </message>
    <message>
        <source>Join Discord</source>
        <translation>Tham gia Discord</translation>
    </message>
    <message>
        <source>Join Next Meeting</source>
        <translation>Tham gia cuộc họp tiếp theo</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>Xem theo tháng</translation>
    </message>
    <message>
        <source>New Calendar…</source>
        <translation>Lịch mới…</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Sự kiện mới</translation>
    </message>
    <message>
        <source>Next Date Range</source>
        <translation>Khoảng ngày tiếp theo</translation>
    </message>
    <message>
        <source>No focus session is running.</source>
        <translation>Không có phiên tập trung nào đang chạy.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Không có gì để làm lại.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Không có gì để hoàn tác.</translation>
    </message>
    <message>
        <source>Open Selected Event</source>
        <translation>Mở sự kiện đã chọn</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t start its desktop widgets. Try again, or reinstall Orvu if this keeps happening.</source>
        <translation>Orvu không thể khởi động tiện ích màn hình. Hãy thử lại, hoặc cài đặt lại Orvu nếu lỗi này cứ tiếp diễn.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Previous Date Range</source>
        <translation>Khoảng ngày trước</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Thoát Orvu</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Làm lại %1</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Right Sidebar Widgets</source>
        <translation>Tiện ích thanh bên phải</translation>
    </message>
    <message>
        <source>Schedule Focus Block…</source>
        <translation>Lên lịch khối tập trung…</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Select All works in a text field.</source>
        <translation>Chọn tất cả chỉ dùng được trong ô văn bản.</translation>
    </message>
    <message>
        <source>Select an event first.</source>
        <translation>Hãy chọn một sự kiện trước.</translation>
    </message>
    <message>
        <source>Select an event or some text first.</source>
        <translation>Hãy chọn một sự kiện hoặc một đoạn văn bản trước.</translation>
    </message>
    <message>
        <source>Select some text first.</source>
        <translation>Hãy chọn một đoạn văn bản trước.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Cài đặt…</translation>
    </message>
    <message>
        <source>Share Availability…</source>
        <translation>Chia sẻ thời gian rảnh…</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Nhỏ hơn</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Bắt đầu giải lao</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Bắt đầu Tập trung</translation>
    </message>
    <message>
        <source>Start a focus session first.</source>
        <translation>Hãy bắt đầu một phiên tập trung trước.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Hỗ trợ</translation>
    </message>
    <message>
        <source>Sync Diagnostics…</source>
        <translation>Chẩn đoán đồng bộ…</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Đang đồng bộ…</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Việc cần làm</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Điều khoản dịch vụ</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Cỡ chữ</translation>
    </message>
    <message>
        <source>The check-in offers 15 more minutes in the Focus panel.</source>
        <translation>Lời hỏi khi hết giờ sẽ đề xuất thêm 15 phút trong bảng Tập trung.</translation>
    </message>
    <message>
        <source>The focus block waits for your answer in the Focus panel.</source>
        <translation>Khối tập trung đang chờ câu trả lời của bạn trong bảng Tập trung.</translation>
    </message>
    <message>
        <source>The focus timer isn&apos;t running in this window.</source>
        <translation>Bộ hẹn giờ tập trung không chạy trong cửa sổ này.</translation>
    </message>
    <message>
        <source>The paused phase still has its whole length.</source>
        <translation>Giai đoạn đang tạm dừng vẫn giữ nguyên toàn bộ thời lượng.</translation>
    </message>
    <message>
        <source>There is no text to select.</source>
        <translation>Không có văn bản nào để chọn.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be copied.</source>
        <translation>Không thể sao chép loại sự kiện này.</translation>
    </message>
    <message>
        <source>This kind of event can&apos;t be cut.</source>
        <translation>Không thể cắt loại sự kiện này.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>Toggle Left Sidebar</source>
        <translation>Bật/tắt thanh bên trái</translation>
    </message>
    <message>
        <source>Toggle Right Sidebar</source>
        <translation>Bật/tắt thanh bên phải</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Thời gian di chuyển</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Gõ phím</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Hoàn tác %1</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>Xem theo tuần</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Địa điểm làm việc</translation>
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
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Orvu can start without a window when you log in, so event reminders arrive even while it is closed.</source>
        <translation>Orvu có thể khởi động mà không mở cửa sổ khi bạn đăng nhập, để lời nhắc sự kiện vẫn đến ngay cả khi ứng dụng đã đóng.</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Chạy nền khi đăng nhập</translation>
    </message>
    <message>
        <source>Run in the background at login?</source>
        <translation>Chạy nền khi đăng nhập?</translation>
    </message>
</context>
<context>
    <name>AvailabilityFinder</name>
    <message>
        <source>A selected calendar belongs to an account that is no longer connected. Reconnect it and try again.</source>
        <translation>Một lịch đã chọn thuộc về tài khoản không còn được kết nối. Hãy kết nối lại rồi thử lại.</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Reconnect %2 or turn this calendar off in the sidebar.</source>
        <translation>Không thể truy cập %1. Hãy kết nối lại %2 hoặc tắt lịch này ở thanh bên.</translation>
    </message>
    <message numerus="yes">
        <source>Couldn&apos;t access %n calendars in %1. Reconnect this Google account or turn those calendars off in the sidebar.</source>
        <translation>
            <numerusform>Không thể truy cập %n lịch trong %1. Hãy kết nối lại tài khoản Google này hoặc tắt các lịch đó ở thanh bên.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability. %1</source>
        <translation>Không thể tải thời gian rảnh. %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Reconnect this Google account and try again.</source>
        <translation>Không thể đưa %1 vào. Hãy kết nối lại tài khoản Google này rồi thử lại.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Chưa kết nối tài khoản Google</translation>
    </message>
    <message>
        <source>No visible calendars</source>
        <translation>Không có lịch nào hiển thị</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Lỗi không xác định</translation>
    </message>
</context>
<context>
    <name>CalendarLabWeekCanvas</name>
    <message>
        <source>Experimental week · Read-only · Simplified event tiles; tasks and secondary time zone are not shown</source>
        <translation>Tuần thử nghiệm · Chỉ đọc · Ô sự kiện đơn giản; không hiển thị việc cần làm và múi giờ phụ</translation>
    </message>
</context>
<context>
    <name>CalendarListContent</name>
    <message>
        <source>Birthdays</source>
        <translation>Sinh nhật</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Lịch</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove the calendar from the list: </source>
        <translation>Không thể gỡ lịch khỏi danh sách: </translation>
    </message>
    <message>
        <source>Couldn&apos;t save the calendar order: </source>
        <translation>Không thể lưu thứ tự lịch: </translation>
    </message>
    <message>
        <source>Couldn&apos;t show the removed calendars: </source>
        <translation>Không thể hiển thị các lịch đã gỡ: </translation>
    </message>
    <message>
        <source>Couldn&apos;t update the task list: </source>
        <translation>Không thể cập nhật danh sách việc cần làm: </translation>
    </message>
    <message>
        <source>Default calendar</source>
        <translation>Lịch mặc định</translation>
    </message>
    <message>
        <source>Delete Calendar…</source>
        <translation>Xóa lịch…</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Xóa “%1”?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up calendars: they have no settings at Google.</source>
        <translation>Chế độ demo hiển thị các lịch giả lập: chúng không có cài đặt nào trên Google.</translation>
    </message>
    <message>
        <source>Event blocking</source>
        <translation>Giữ chỗ sự kiện</translation>
    </message>
    <message>
        <source>Google Calendar settings</source>
        <translation>Cài đặt Google Calendar</translation>
    </message>
    <message>
        <source>Make default calendar</source>
        <translation>Đặt làm lịch mặc định</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu không thể lưu thay đổi trên máy tính này.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Gỡ khỏi danh sách</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Show all calendars</source>
        <translation>Hiển thị tất cả lịch</translation>
    </message>
    <message>
        <source>Show only this calendar</source>
        <translation>Chỉ hiển thị lịch này</translation>
    </message>
    <message>
        <source>Show removed calendars</source>
        <translation>Hiển thị lịch đã gỡ</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Việc cần làm</translation>
    </message>
    <message>
        <source>Use the shared color</source>
        <translation>Dùng màu chung</translation>
    </message>
</context>
<context>
    <name>CalendarListSidebar</name>
    <message>
        <source>Delete Calendar</source>
        <translation>Xóa lịch</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Lời mời</translation>
    </message>
    <message>
        <source>This permanently deletes the calendar and all its events for everyone it is shared with. This can&apos;t be undone.</source>
        <translation>Thao tác này xóa vĩnh viễn lịch và mọi sự kiện của nó đối với tất cả những người được chia sẻ. Không thể hoàn tác.</translation>
    </message>
</context>
<context>
    <name>CalendarOutline</name>
    <message>
        <source>New Calendar</source>
        <translation>Lịch mới</translation>
    </message>
    <message>
        <source>Toggle visibility</source>
        <translation>Hiện/ẩn</translation>
    </message>
</context>
<context>
    <name>CalendarRenderData</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 đến %2</translation>
    </message>
</context>
<context>
    <name>DataMaintenance</name>
    <message>
        <source>Data Operation Failed</source>
        <translation>Thao tác dữ liệu thất bại</translation>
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
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Crash Now</source>
        <translation>Gây sự cố ngay</translation>
    </message>
    <message>
        <source>Freeze for 3 Seconds</source>
        <translation>Đóng băng 3 giây</translation>
    </message>
    <message>
        <source>The app will intentionally stop responding for three seconds so %1 can validate app-hang reporting.</source>
        <translation>Ứng dụng sẽ cố ý ngừng phản hồi trong ba giây để %1 kiểm tra việc báo cáo treo ứng dụng.</translation>
    </message>
    <message>
        <source>The app will intentionally terminate so %1 can validate crash handling and symbolication.</source>
        <translation>Ứng dụng sẽ cố ý thoát đột ngột để %1 kiểm tra việc xử lý sự cố và giải mã ký hiệu.</translation>
    </message>
    <message>
        <source>Trigger diagnostics test crash?</source>
        <translation>Kích hoạt sự cố thử để chẩn đoán?</translation>
    </message>
    <message>
        <source>Trigger diagnostics test hang?</source>
        <translation>Kích hoạt treo thử để chẩn đoán?</translation>
    </message>
</context>
<context>
    <name>DeveloperMenu</name>
    <message>
        <source>Developer</source>
        <translation>Nhà phát triển</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Thử nghiệm</translation>
    </message>
    <message>
        <source>Large store: %1 calendars, %2 events, %3 with attendees, %4 recurring</source>
        <translation>Kho lớn: %1 lịch, %2 sự kiện, %3 có người tham dự, %4 định kỳ</translation>
    </message>
    <message>
        <source>No large store counted</source>
        <translation>Chưa đếm kho lớn</translation>
    </message>
    <message>
        <source>Refresh Large Store Counts</source>
        <translation>Làm mới số đếm kho lớn</translation>
    </message>
    <message>
        <source>Show Responsiveness Report…</source>
        <translation>Hiển thị báo cáo độ phản hồi…</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Tiêu chuẩn</translation>
    </message>
    <message>
        <source>Start Responsiveness Recording</source>
        <translation>Bắt đầu ghi nhận độ phản hồi</translation>
    </message>
    <message>
        <source>Stop Responsiveness Recording</source>
        <translation>Dừng ghi nhận độ phản hồi</translation>
    </message>
    <message>
        <source>Trigger Test Crash…</source>
        <translation>Kích hoạt sự cố thử…</translation>
    </message>
    <message>
        <source>Trigger Test Hang…</source>
        <translation>Kích hoạt treo thử…</translation>
    </message>
    <message>
        <source>Week Renderer</source>
        <translation>Trình kết xuất tuần</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 cần một lịch chính có thể chỉnh sửa trên Google Calendar.</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Bận</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Lịch</translation>
    </message>
    <message>
        <source>Calendar default notifications</source>
        <translation>Thông báo mặc định của lịch</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>Quyền truy cập danh bạ đang tắt</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Tùy chỉnh…</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Chế độ hiển thị mặc định</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <source>Does not repeat</source>
        <translation>Không lặp lại</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Hạn</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Hằng ngày</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Hằng tháng</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Hằng tuần</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Hằng năm</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Thời gian tập trung</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Rảnh</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Danh sách</translation>
    </message>
    <message>
        <source>Location access is off</source>
        <translation>Quyền truy cập vị trí đang tắt</translation>
    </message>
    <message>
        <source>No notification</source>
        <translation>Không thông báo</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Thông báo</translation>
    </message>
    <message numerus="yes">
        <source>Notify %n minutes before</source>
        <translation>
            <numerusform>Thông báo trước %n phút</numerusform>
        </translation>
    </message>
    <message>
        <source>Notify at event time</source>
        <translation>Thông báo vào giờ sự kiện</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Mở Cài đặt</translation>
    </message>
    <message>
        <source>Orvu can include people saved on this computer. You can still type any email address or use Google suggestions without this access.</source>
        <translation>Orvu có thể đưa vào những người đã lưu trên máy tính này. Bạn vẫn có thể nhập bất kỳ địa chỉ email nào hoặc dùng gợi ý của Google mà không cần quyền này.</translation>
    </message>
    <message>
        <source>Orvu uses your current location to estimate when to leave for this event.</source>
        <translation>Orvu dùng vị trí hiện tại của bạn để ước tính khi nào cần khởi hành đến sự kiện này.</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Vắng mặt</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Riêng tư</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Công khai</translation>
    </message>
    <message>
        <source>Review Settings</source>
        <translation>Xem lại cài đặt</translation>
    </message>
    <message>
        <source>Starts in %1 · ends in %2</source>
        <translation>Bắt đầu sau %1 · kết thúc sau %2</translation>
    </message>
    <message>
        <source>Suggest people from Contacts</source>
        <translation>Gợi ý người từ Danh bạ</translation>
    </message>
    <message>
        <source>The event will still be saved. You can enable location services for Orvu in your desktop&apos;s settings if you want leave-time alerts.</source>
        <translation>Sự kiện vẫn sẽ được lưu. Bạn có thể bật dịch vụ định vị cho Orvu trong cài đặt của màn hình nền nếu muốn nhận lời nhắc giờ khởi hành.</translation>
    </message>
    <message>
        <source>Times are in %1</source>
        <translation>Thời gian theo %1</translation>
    </message>
    <message>
        <source>Turn on leave-time alerts</source>
        <translation>Bật lời nhắc giờ khởi hành</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Địa điểm làm việc</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>Bạn có thể tiếp tục thêm khách mời thủ công hoặc bật Danh bạ cho Orvu trong Cài đặt.</translation>
    </message>
</context>
<context>
    <name>EventActionHandler</name>
    <message>
        <source>Action failed.</source>
        <translation>Thao tác thất bại.</translation>
    </message>
</context>
<context>
    <name>EventContextMenu</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n phút</numerusform>
        </translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Tất cả sự kiện</translation>
    </message>
    <message>
        <source>Block on calendar</source>
        <translation>Giữ chỗ trên lịch</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Màu lịch</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Create event</source>
        <translation>Tạo sự kiện</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Nhân bản</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>Gửi email cho người tham dự</translation>
    </message>
    <message>
        <source>Event color</source>
        <translation>Màu sự kiện</translation>
    </message>
    <message>
        <source>Move to Calendar</source>
        <translation>Chuyển sang lịch</translation>
    </message>
    <message>
        <source>Paste event</source>
        <translation>Dán sự kiện</translation>
    </message>
    <message>
        <source>Propose new time</source>
        <translation>Đề xuất thời gian mới</translation>
    </message>
    <message>
        <source>Running late…</source>
        <translation>Đến muộn…</translation>
    </message>
    <message>
        <source>Show as Regular Event</source>
        <translation>Hiển thị là sự kiện thường</translation>
    </message>
    <message>
        <source>Show as Routine</source>
        <translation>Hiển thị là thói quen</translation>
    </message>
    <message>
        <source>This Event</source>
        <translation>Sự kiện này</translation>
    </message>
    <message>
        <source>This and Future Events</source>
        <translation>Sự kiện này và các sự kiện sau</translation>
    </message>
    <message>
        <source>Unblock</source>
        <translation>Bỏ giữ chỗ</translation>
    </message>
    <message>
        <source>✓ Calendar color</source>
        <translation>✓ Màu lịch</translation>
    </message>
</context>
<context>
    <name>EventDetailPopover</name>
    <message>
        <source>Birthdays</source>
        <translation>Sinh nhật</translation>
    </message>
</context>
<context>
    <name>EventEditorModel</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 và %2</translation>
    </message>
    <message>
        <source>%1 busy then</source>
        <translation>%1 bận vào lúc đó</translation>
    </message>
    <message>
        <source>Declined because I am out of office</source>
        <translation>Đã từ chối vì tôi vắng mặt</translation>
    </message>
    <message>
        <source>Declined because I need to focus</source>
        <translation>Đã từ chối vì tôi cần tập trung</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Thời gian tập trung</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Nhà</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Văn phòng</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Focus Time series. No changes were saved.</source>
        <translation>Orvu không thể tải chuỗi Thời gian tập trung. Không có thay đổi nào được lưu.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Out of Office series. No changes were saved.</source>
        <translation>Orvu không thể tải chuỗi Vắng mặt. Không có thay đổi nào được lưu.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the Working Location series. No changes were saved.</source>
        <translation>Orvu không thể tải chuỗi Địa điểm làm việc. Không có thay đổi nào được lưu.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the birthday series. No changes were saved.</source>
        <translation>Orvu không thể tải chuỗi sinh nhật. Không có thay đổi nào được lưu.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the complete recurring series. No changes were saved.</source>
        <translation>Orvu không thể tải toàn bộ chuỗi định kỳ. Không có thay đổi nào được lưu.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu không thể tải chuỗi định kỳ. Không có thay đổi nào được lưu.</translation>
    </message>
    <message>
        <source>Other location</source>
        <translation>Địa điểm khác</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Vắng mặt</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Địa điểm làm việc</translation>
    </message>
</context>
<context>
    <name>EventInspectorForm</name>
    <message>
        <source>Birthday</source>
        <translation>Sinh nhật</translation>
    </message>
    <message>
        <source>Delete Event…</source>
        <translation>Xóa sự kiện…</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Thời gian tập trung</translation>
    </message>
    <message>
        <source>Invitation</source>
        <translation>Lời mời</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Sự kiện mới</translation>
    </message>
    <message>
        <source>Open in editor…</source>
        <translation>Mở trong trình soạn thảo…</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Vắng mặt</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Địa điểm làm việc</translation>
    </message>
</context>
<context>
    <name>EventTitleSuggestion</name>
    <message>
        <source>Child</source>
        <translation>Con</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Tập trung: %1</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Cuộc họp</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Cha mẹ</translation>
    </message>
    <message>
        <source>Sibling</source>
        <translation>Anh chị em</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Ai đó</translation>
    </message>
    <message>
        <source>Wife/Husband</source>
        <translation>Vợ/Chồng</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Công việc</translation>
    </message>
</context>
<context>
    <name>FocusBlockInspectorRows</name>
    <message>
        <source>(No title)</source>
        <translation>(Không có tiêu đề)</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Khối tập trung</translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Tập trung vào việc này</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Mở khối</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Mở việc cần làm</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Riêng tư</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Gỡ khối</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Dừng khối tập trung</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Việc cần làm</translation>
    </message>
</context>
<context>
    <name>FocusBlockNotificationRequest</name>
    <message>
        <source>%1 · until %2</source>
        <translation>%1 · đến %2</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — xong chưa?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Khối tập trung đã kết thúc</translation>
    </message>
    <message>
        <source>Focus: %1 · until %2</source>
        <translation>Tập trung: %1 · đến %2</translation>
    </message>
</context>
<context>
    <name>FocusBlockPrompts</name>
    <message>
        <source>(No title)</source>
        <translation>(Không có tiêu đề)</translation>
    </message>
    <message>
        <source>Created as a busy block — this calendar doesn&apos;t allow Focus Time.</source>
        <translation>Đã tạo dưới dạng khối bận — lịch này không cho phép Thời gian tập trung.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n upcoming blocks too?</source>
        <translation>
            <numerusform>Xóa luôn %n khối sắp tới?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the %1 block too?</source>
        <translation>Xóa luôn khối %1?</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Giữ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n upcoming blocks?</source>
        <translation>
            <numerusform>Gỡ %n khối sắp tới?</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove the %1 block?</source>
        <translation>Gỡ khối %1?</translation>
    </message>
    <message>
        <source>“%1” is done. Its upcoming Focus time stays on your calendar unless you remove it.</source>
        <translation>“%1” đã xong. Thời gian Tập trung sắp tới của nó vẫn ở trên lịch trừ khi bạn gỡ đi.</translation>
    </message>
    <message>
        <source>“%1” was deleted. Its upcoming Focus time stays on your calendar unless you delete it.</source>
        <translation>“%1” đã bị xóa. Thời gian Tập trung sắp tới của nó vẫn ở trên lịch trừ khi bạn xóa đi.</translation>
    </message>
</context>
<context>
    <name>FocusBlocks</name>
    <message>
        <source>Schedule Focus Blocks</source>
        <translation>Lên lịch khối tập trung</translation>
    </message>
</context>
<context>
    <name>FocusPlanning</name>
    <message numerus="yes">
        <source>%n blocks</source>
        <translation>
            <numerusform>%n khối</numerusform>
        </translation>
    </message>
    <message>
        <source>All conflicting invitations</source>
        <translation>Mọi lời mời xung đột</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Bận</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Khối bận</translation>
    </message>
    <message>
        <source>Busy with %1. Drag a wider range.</source>
        <translation>Bận với %1. Hãy kéo một khoảng rộng hơn.</translation>
    </message>
    <message>
        <source>Do not decline</source>
        <translation>Không từ chối</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Thời gian tập trung</translation>
    </message>
    <message>
        <source>Focus: %1</source>
        <translation>Tập trung: %1</translation>
    </message>
    <message>
        <source>New conflicting invitations</source>
        <translation>Lời mời xung đột mới</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Lên lịch</translation>
    </message>
    <message>
        <source>Schedule %1</source>
        <translation>Lên lịch %1</translation>
    </message>
    <message numerus="yes">
        <source>Schedule %n Blocks</source>
        <translation>
            <numerusform>Lên lịch %n khối</numerusform>
        </translation>
    </message>
    <message>
        <source>Skips %1</source>
        <translation>Bỏ qua %1</translation>
    </message>
    <message>
        <source>Starts %1 (now %2)</source>
        <translation>Bắt đầu %1 (hiện là %2)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Ngày mai</translation>
    </message>
</context>
<context>
    <name>FocusSchedulePopover</name>
    <message>
        <source>(No title)</source>
        <translation>(Không có tiêu đề)</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Giữ chỗ</translation>
    </message>
    <message>
        <source>Block %1</source>
        <translation>Giữ chỗ %1</translation>
    </message>
    <message>
        <source>Busy block</source>
        <translation>Khối bận</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Lịch</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Focus Time · declines new invites</source>
        <translation>Thời gian tập trung · từ chối lời mời mới</translation>
    </message>
    <message>
        <source>Move to %1</source>
        <translation>Chuyển sang %1</translation>
    </message>
    <message>
        <source>Other time…</source>
        <translation>Thời gian khác…</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Tự động bắt đầu Pomodoro</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Khi nào</translation>
    </message>
</context>
<context>
    <name>FocusSessionLog</name>
    <message>
        <source>The focus history could not be cleared. Nothing was deleted; please try again.</source>
        <translation>Không thể xóa lịch sử tập trung. Không có gì bị xóa; vui lòng thử lại.</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>%n sự kiện cả ngày khác</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Không có tiêu đề)</translation>
    </message>
    <message>
        <source>, all day</source>
        <translation>, cả ngày</translation>
    </message>
    <message>
        <source>Set work location</source>
        <translation>Đặt nơi làm việc</translation>
    </message>
    <message>
        <source>Set working location for %1</source>
        <translation>Đặt địa điểm làm việc cho %1</translation>
    </message>
</context>
<context>
    <name>GuestNotification</name>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Don&apos;t send</source>
        <translation>Không gửi</translation>
    </message>
    <message>
        <source>Guests can get an email about the new time. This is asked once while this event is open.</source>
        <translation>Khách mời có thể nhận email về thời gian mới. Điều này chỉ được hỏi một lần khi sự kiện này đang mở.</translation>
    </message>
    <message>
        <source>Notify guests?</source>
        <translation>Thông báo cho khách mời?</translation>
    </message>
    <message>
        <source>Send updates</source>
        <translation>Gửi cập nhật</translation>
    </message>
</context>
<context>
    <name>Inspector</name>
    <message>
        <source>All events in the series</source>
        <translation>Tất cả sự kiện trong chuỗi</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>Áp dụng thay đổi chỉ cho lần này hay cho mọi sự kiện trong chuỗi? Chuỗi giữ nguyên ngày trên lịch; chỉ giờ và thời lượng đã sửa được áp dụng theo.</translation>
    </message>
    <message>
        <source>Awaiting response</source>
        <translation>Đang chờ phản hồi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Custom Link</source>
        <translation>Liên kết tùy chỉnh</translation>
    </message>
    <message>
        <source>Custom Link…</source>
        <translation>Liên kết tùy chỉnh…</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Đã từ chối</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Có thể</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>Organizer</source>
        <translation>Người tổ chức</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Trả lời sự kiện định kỳ</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Chỉ sự kiện này</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Đây là sự kiện định kỳ</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Bạn</translation>
    </message>
</context>
<context>
    <name>InspectorLengthPopup</name>
    <message>
        <source>%1 min</source>
        <translation>%1 phút</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 giờ</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 phút</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 giờ</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 phút</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 phút</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Thời lượng</translation>
    </message>
</context>
<context>
    <name>InvitationAlerts</name>
    <message>
        <source>%1 invited you to %2 — %3</source>
        <translation>%1 đã mời bạn tham gia %2 — %3</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>Lời mời mới</translation>
    </message>
    <message>
        <source>Someone</source>
        <translation>Ai đó</translation>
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
            <numerusform>%n lần, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Không có tiêu đề)</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Từ: %1</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>Ignore all</source>
        <translation>Bỏ qua tất cả</translation>
    </message>
    <message>
        <source>Ignored</source>
        <translation>Đã bỏ qua</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>No ignored invitations</source>
        <translation>Không có lời mời nào bị bỏ qua</translation>
    </message>
    <message>
        <source>No invitations to answer</source>
        <translation>Không có lời mời nào cần trả lời</translation>
    </message>
    <message>
        <source>Show more (%1/%2)</source>
        <translation>Xem thêm (%1/%2)</translation>
    </message>
    <message>
        <source>Unignore</source>
        <translation>Hủy bỏ qua</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>5 days view</source>
        <translation>Xem 5 ngày</translation>
    </message>
    <message>
        <source>7 days view</source>
        <translation>Xem 7 ngày</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Hành động</translation>
    </message>
    <message>
        <source>All shortcuts</source>
        <translation>Tất cả phím tắt</translation>
    </message>
    <message>
        <source>Day view</source>
        <translation>Xem theo ngày</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>Sửa sự kiện</translation>
    </message>
    <message>
        <source>Fewer shortcuts</source>
        <translation>Ít phím tắt hơn</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Thời gian tập trung</translation>
    </message>
    <message>
        <source>Go to date</source>
        <translation>Đi đến ngày</translation>
    </message>
    <message>
        <source>Month view</source>
        <translation>Xem theo tháng</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Điều hướng</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Sự kiện mới</translation>
    </message>
    <message>
        <source>Next range</source>
        <translation>Khoảng tiếp theo</translation>
    </message>
    <message>
        <source>Previous range</source>
        <translation>Khoảng trước</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Share availability</source>
        <translation>Chia sẻ thời gian rảnh</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Chế độ xem</translation>
    </message>
    <message>
        <source>Week view</source>
        <translation>Xem theo tuần</translation>
    </message>
</context>
<context>
    <name>LargeDatasetDebugLaunchView</name>
    <message>
        <source>Attach a profiler now, then open the calendar UI.</source>
        <translation>Hãy gắn trình phân tích hiệu năng ngay bây giờ, rồi mở giao diện lịch.</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Người tham dự</translation>
    </message>
    <message>
        <source>Automatic sync, push, tray polling, and startup widget export are paused in this debug store.</source>
        <translation>Đồng bộ tự động, push, thăm dò từ khay và xuất tiện ích khi khởi động đều bị tạm dừng trong kho gỡ lỗi này.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Lịch</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Số đếm</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <source>Large Dataset Debug Ready</source>
        <translation>Đã sẵn sàng gỡ lỗi với tập dữ liệu lớn</translation>
    </message>
    <message>
        <source>Open Calendar UI</source>
        <translation>Mở giao diện lịch</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Cấu hình</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Định kỳ</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Kho</translation>
    </message>
    <message>
        <source>loading</source>
        <translation>đang tải</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>không rõ</translation>
    </message>
</context>
<context>
    <name>LocalRepeatRefusal</name>
    <message>
        <source>This repeat of “%1” can be changed on its own once your calendar has synced. To change every repeat, open the series&apos; first event.</source>
        <translation>Lần lặp này của “%1” có thể được thay đổi riêng khi lịch của bạn đã đồng bộ. Để thay đổi mọi lần lặp, hãy mở sự kiện đầu tiên của chuỗi.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Calendar could not refresh. Retry</source>
        <translation>Không thể làm mới lịch. Thử lại</translation>
    </message>
    <message>
        <source>Connect a Google account to add a calendar.</source>
        <translation>Kết nối tài khoản Google để thêm lịch.</translation>
    </message>
    <message>
        <source>Import .ics</source>
        <translation>Nhập .ics</translation>
    </message>
    <message>
        <source>Opening your calendar…</source>
        <translation>Đang mở lịch của bạn…</translation>
    </message>
    <message>
        <source>Orvu could not open your calendar.</source>
        <translation>Orvu không thể mở lịch của bạn.</translation>
    </message>
    <message>
        <source>Orvu is still opening your calendar.</source>
        <translation>Orvu vẫn đang mở lịch của bạn.</translation>
    </message>
    <message>
        <source>Orvu moves the damaged calendar data aside, where it stays, and starts with empty calendar data. Your Google calendars come back with the next sync; changes that were not sent to Google yet stay only in the file set aside.</source>
        <translation>Orvu chuyển dữ liệu lịch bị hỏng sang một bên, giữ nguyên ở đó, và bắt đầu với dữ liệu lịch trống. Các lịch Google của bạn sẽ trở lại trong lần đồng bộ tiếp theo; những thay đổi chưa gửi đến Google chỉ còn trong tệp đã được để riêng.</translation>
    </message>
    <message>
        <source>Restore Last Backup</source>
        <translation>Khôi phục bản sao lưu gần nhất</translation>
    </message>
    <message>
        <source>Start Afresh</source>
        <translation>Bắt đầu lại từ đầu</translation>
    </message>
    <message>
        <source>Start Afresh…</source>
        <translation>Bắt đầu lại từ đầu…</translation>
    </message>
    <message>
        <source>Start with Empty Calendar Data?</source>
        <translation>Bắt đầu với dữ liệu lịch trống?</translation>
    </message>
    <message>
        <source>The month view is not part of this build yet. Switch to Day or Week to see your events.</source>
        <translation>Chế độ xem tháng chưa có trong bản dựng này. Hãy chuyển sang Ngày hoặc Tuần để xem sự kiện.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
</context>
<context>
    <name>MainWindowAvailability</name>
    <message>
        <source>No Google account connected</source>
        <translation>Chưa kết nối tài khoản Google</translation>
    </message>
</context>
<context>
    <name>MainWindowBlocking</name>
    <message numerus="yes">
        <source>Block %n events?</source>
        <translation>
            <numerusform>Giữ chỗ cho %n sự kiện?</numerusform>
        </translation>
    </message>
    <message>
        <source>Block All</source>
        <translation>Giữ chỗ tất cả</translation>
    </message>
    <message>
        <source>Copy Details</source>
        <translation>Sao chép chi tiết</translation>
    </message>
    <message>
        <source>Copy event details to another account?</source>
        <translation>Sao chép chi tiết sự kiện sang tài khoản khác?</translation>
    </message>
    <message>
        <source>The blocking events in “%1” (%2) will show the title, location and notes. Anyone who can see that calendar can read them.</source>
        <translation>Các sự kiện giữ chỗ trong “%1” (%2) sẽ hiển thị tiêu đề, địa điểm và ghi chú. Bất kỳ ai xem được lịch đó đều đọc được chúng.</translation>
    </message>
    <message numerus="yes">
        <source>This creates %n new events in “%1”.</source>
        <translation>
            <numerusform>Thao tác này tạo %n sự kiện mới trong “%1”.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindowPopovers</name>
    <message>
        <source>Find a Time</source>
        <translation>Tìm thời gian</translation>
    </message>
</context>
<context>
    <name>MenuBarManager</name>
    <message>
        <source>Break</source>
        <translation>Giải lao</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>No events for today!</source>
        <translation>Không có sự kiện nào hôm nay!</translation>
    </message>
    <message>
        <source>ending</source>
        <translation>sắp kết thúc</translation>
    </message>
    <message>
        <source>ends in %1h %2m</source>
        <translation>kết thúc sau %1 giờ %2 phút</translation>
    </message>
    <message>
        <source>ends in %1m</source>
        <translation>kết thúc sau %1 phút</translation>
    </message>
    <message>
        <source>in %1h %2m</source>
        <translation>sau %1 giờ %2 phút</translation>
    </message>
    <message>
        <source>in %1m</source>
        <translation>sau %1 phút</translation>
    </message>
    <message>
        <source>in &lt;1m</source>
        <translation>sau &lt;1 phút</translation>
    </message>
    <message>
        <source>now</source>
        <translation>bây giờ</translation>
    </message>
</context>
<context>
    <name>MenuBarQuickAddView</name>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Add a date or time, e.g. “tomorrow 7pm”</source>
        <translation>Thêm ngày hoặc giờ, ví dụ “7 giờ tối mai”</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Cả ngày</translation>
    </message>
    <message>
        <source>Connect a Google account to add events.</source>
        <translation>Kết nối tài khoản Google để thêm sự kiện.</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Sự kiện mới</translation>
    </message>
    <message>
        <source>New event — Lunch tomorrow 12pm</source>
        <translation>Sự kiện mới — Ăn trưa 12 giờ trưa mai</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu vẫn đang mở kho lịch. Hãy thử lại sau giây lát.</translation>
    </message>
</context>
<context>
    <name>MonthAgendaWidgetView</name>
    <message>
        <source>No upcoming events</source>
        <translation>Không có sự kiện sắp tới</translation>
    </message>
</context>
<context>
    <name>MonthGrid</name>
    <message>
        <source>, all day</source>
        <translation>, cả ngày</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Đánh dấu chưa xong</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Đánh dấu đã hoàn thành</translation>
    </message>
    <message>
        <source>Working location, %1</source>
        <translation>Địa điểm làm việc, %1</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Từ chối</translation>
    </message>
    <message>
        <source>Email attendees</source>
        <translation>Gửi email cho người tham dự</translation>
    </message>
    <message>
        <source>Join Call</source>
        <translation>Tham gia cuộc gọi</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Có thể</translation>
    </message>
    <message>
        <source>New invitation</source>
        <translation>Lời mời mới</translation>
    </message>
    <message>
        <source>Running late (5 min)</source>
        <translation>Đến muộn (5 phút)</translation>
    </message>
    <message>
        <source>Snooze 15 min</source>
        <translation>Báo lại sau 15 phút</translation>
    </message>
    <message>
        <source>Snooze 5 min</source>
        <translation>Báo lại sau 5 phút</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Đến giờ khởi hành</translation>
    </message>
    <message>
        <source>Upcoming call</source>
        <translation>Cuộc gọi sắp tới</translation>
    </message>
    <message>
        <source>Upcoming event</source>
        <translation>Sự kiện sắp tới</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 và %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>Bước %1 / %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n calendars</source>
        <translation>
            <numerusform>%1 / %n lịch</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n lịch</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n steps remaining</source>
        <translation>
            <numerusform>Còn %n bước</numerusform>
        </translation>
    </message>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Một vài số đếm ẩn danh (không có IP, tài khoản hay dữ liệu lịch). Tắt theo mặc định.</translation>
    </message>
    <message>
        <source>Add your calendar</source>
        <translation>Thêm lịch của bạn</translation>
    </message>
    <message>
        <source>By continuing, you agree to our %1.</source>
        <translation>Khi tiếp tục, bạn đồng ý với %1 của chúng tôi.</translation>
    </message>
    <message>
        <source>Checking invitations</source>
        <translation>Đang kiểm tra lời mời</translation>
    </message>
    <message>
        <source>Choose how Orvu helps you. You can change these settings later.</source>
        <translation>Chọn cách Orvu giúp bạn. Bạn có thể thay đổi các cài đặt này sau.</translation>
    </message>
    <message>
        <source>Connect Google Calendar from the sidebar to see and add your events. Choose how Orvu helps you; you can change these settings later.</source>
        <translation>Kết nối Google Calendar từ thanh bên để xem và thêm sự kiện. Chọn cách Orvu giúp bạn; bạn có thể thay đổi các cài đặt này sau.</translation>
    </message>
    <message>
        <source>Connect once to see your events and get started.</source>
        <translation>Kết nối một lần để xem sự kiện và bắt đầu.</translation>
    </message>
    <message>
        <source>Connect your account. You&apos;re ready.</source>
        <translation>Kết nối tài khoản là bạn đã sẵn sàng.</translation>
    </message>
    <message>
        <source>Connecting to Google</source>
        <translation>Đang kết nối với Google</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Danh bạ</translation>
    </message>
    <message>
        <source>Contacts access is off</source>
        <translation>Quyền truy cập danh bạ đang tắt</translation>
    </message>
    <message>
        <source>Continue as %1</source>
        <translation>Tiếp tục với tư cách %1</translation>
    </message>
    <message>
        <source>Continue as Google account</source>
        <translation>Tiếp tục với tài khoản Google</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Tiếp tục với Google</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Báo cáo sự cố và treo không kèm tài khoản, tên thiết bị hay dữ liệu lịch. Tắt theo mặc định.</translation>
    </message>
    <message>
        <source>Don&apos;t miss upcoming events.</source>
        <translation>Không bỏ lỡ sự kiện sắp tới.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Downloading your calendars</source>
        <translation>Đang tải lịch của bạn</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Enable Contacts access in Settings.</source>
        <translation>Hãy bật quyền truy cập Danh bạ trong Cài đặt.</translation>
    </message>
    <message>
        <source>Enable notifications for Orvu in Settings.</source>
        <translation>Hãy bật thông báo cho Orvu trong Cài đặt.</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Đã bật</translation>
    </message>
    <message>
        <source>Faster Calendar Updates</source>
        <translation>Cập nhật lịch nhanh hơn</translation>
    </message>
    <message>
        <source>Faster calendar updates</source>
        <translation>Cập nhật lịch nhanh hơn</translation>
    </message>
    <message>
        <source>Find people in your Contacts app.</source>
        <translation>Tìm người trong ứng dụng Danh bạ.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Get changes from Google right away.</source>
        <translation>Nhận thay đổi từ Google ngay lập tức.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Google account</source>
        <translation>Tài khoản Google</translation>
    </message>
    <message>
        <source>Google notifies our server to wake your computer. Events sync directly from Google.</source>
        <translation>Google báo cho máy chủ của chúng tôi để đánh thức máy tính của bạn. Sự kiện được đồng bộ trực tiếp từ Google.</translation>
    </message>
    <message>
        <source>Google sign-in tokens are stored on your device.</source>
        <translation>Mã thông báo đăng nhập Google được lưu trên thiết bị của bạn.</translation>
    </message>
    <message>
        <source>Looking for your calendars</source>
        <translation>Đang tìm lịch của bạn</translation>
    </message>
    <message>
        <source>Meeting reminders</source>
        <translation>Lời nhắc cuộc họp</translation>
    </message>
    <message>
        <source>No IP, account or calendar data. Off by default.</source>
        <translation>Không gửi IP, dữ liệu tài khoản hay lịch. Mặc định tắt.</translation>
    </message>
    <message>
        <source>No account or calendar data. Off by default.</source>
        <translation>Không gửi dữ liệu tài khoản hay lịch. Mặc định tắt.</translation>
    </message>
    <message>
        <source>No calendar is connected</source>
        <translation>Chưa kết nối lịch nào</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Notifications are off</source>
        <translation>Thông báo đang tắt</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Mở Cài đặt</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Gửi báo cáo sự cố</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <translation>Tiến độ thiết lập</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Chia sẻ số đếm sử dụng ẩn danh</translation>
    </message>
    <message>
        <source>Show reminders and invitation updates on this device.</source>
        <translation>Hiển thị lời nhắc và cập nhật lời mời trên thiết bị này.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Đã xảy ra lỗi.</translation>
    </message>
    <message>
        <source>Terms of Service</source>
        <translation>Điều khoản dịch vụ</translation>
    </message>
    <message>
        <source>The calendar refresh did not finish. Check your connection and try again.</source>
        <translation>Việc làm mới lịch chưa hoàn tất. Hãy kiểm tra kết nối rồi thử lại.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>View and manage your calendar events.</source>
        <translation>Xem và quản lý sự kiện trên lịch của bạn.</translation>
    </message>
    <message>
        <source>Welcome to Orvu</source>
        <translation>Chào mừng bạn đến với Orvu</translation>
    </message>
    <message>
        <source>You can also skip this step and use Orvu without an account.</source>
        <translation>Bạn cũng có thể bỏ qua bước này và dùng Orvu mà không cần tài khoản.</translation>
    </message>
    <message>
        <source>You can change these settings later.</source>
        <translation>Bạn có thể thay đổi các cài đặt này sau.</translation>
    </message>
    <message>
        <source>Your Google Calendar, at home on your desktop.</source>
        <translation>Google Calendar của bạn, ngay trên màn hình nền.</translation>
    </message>
    <message>
        <source>Your Google Calendar.
At home on your desktop.</source>
        <translation>Google Calendar của bạn.
Ngay trên màn hình nền.</translation>
    </message>
    <message>
        <source>Your calendar is ready</source>
        <translation>Lịch của bạn đã sẵn sàng</translation>
    </message>
</context>
<context>
    <name>OrvuAccounts</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Đã xảy ra lỗi không xác định.</translation>
    </message>
    <message>
        <source>Orvu couldn’t finish connecting your Google account. Please try again.</source>
        <translation>Orvu không thể hoàn tất việc kết nối tài khoản Google của bạn. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Orvu couldn’t sign out %1. Its local calendar data was not removed. %2</source>
        <translation>Orvu không thể đăng xuất %1. Dữ liệu lịch cục bộ của tài khoản này chưa bị gỡ. %2</translation>
    </message>
    <message>
        <source>Orvu removed %1 from this computer, but couldn’t tell Google to end its access to the account. You can remove Orvu’s access in your Google Account’s security settings.</source>
        <translation>Orvu đã gỡ %1 khỏi máy tính này nhưng không thể yêu cầu Google chấm dứt quyền truy cập vào tài khoản. Bạn có thể gỡ quyền truy cập của Orvu trong cài đặt bảo mật của Tài khoản Google.</translation>
    </message>
    <message>
        <source>Orvu signed out %1, but its local calendar data could not be removed. %2</source>
        <translation>Orvu đã đăng xuất %1, nhưng không thể gỡ dữ liệu lịch cục bộ của tài khoản này. %2</translation>
    </message>
    <message>
        <source>Sign-in was canceled.</source>
        <translation>Đã hủy đăng nhập.</translation>
    </message>
    <message>
        <source>This copy of Orvu has no Google sign-in set up yet. To connect Google Calendar, add your own Google client in Settings › Accounts.</source>
        <translation>Bản Orvu này chưa thiết lập đăng nhập Google. Để kết nối Google Calendar, hãy thêm ứng dụng khách Google của riêng bạn trong Cài đặt › Tài khoản.</translation>
    </message>
    <message>
        <source>Your computer seems to be offline. Check your internet connection, then try again.</source>
        <translation>Máy tính của bạn có vẻ đang ngoại tuyến. Hãy kiểm tra kết nối Internet rồi thử lại.</translation>
    </message>
</context>
<context>
    <name>OrvuAutomation</name>
    <message>
        <source>%1 doesn’t invite you, so Orvu has no answer to give.</source>
        <translation>%1 không mời bạn, nên Orvu không có câu trả lời nào để gửi.</translation>
    </message>
    <message>
        <source>%1 has no meeting link to join.</source>
        <translation>%1 không có liên kết cuộc họp để tham gia.</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Chấp nhận</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Đã chấp nhận</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Thêm việc cần làm</translation>
    </message>
    <message>
        <source>Add an email address for %1 to invite them.</source>
        <translation>Thêm địa chỉ email cho %1 để mời họ.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Lịch</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Đã hủy</translation>
    </message>
    <message>
        <source>Changing All Day for an entire recurring series isn’t supported yet. No changes were saved.</source>
        <translation>Chưa hỗ trợ thay đổi “Cả ngày” cho toàn bộ chuỗi định kỳ. Không có thay đổi nào được lưu.</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Đã xác nhận</translation>
    </message>
    <message>
        <source>Create Event</source>
        <translation>Tạo sự kiện</translation>
    </message>
    <message>
        <source>Create this event and invite its guests?</source>
        <translation>Tạo sự kiện này và mời khách?</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Từ chối</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Đã từ chối</translation>
    </message>
    <message>
        <source>Delete this event from Orvu?</source>
        <translation>Xóa sự kiện này khỏi Orvu?</translation>
    </message>
    <message>
        <source>Event added in Orvu.</source>
        <translation>Đã thêm sự kiện trong Orvu.</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Tham gia cuộc họp</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Có thể</translation>
    </message>
    <message>
        <source>More than one task list is named %1. Specify its account or list ID.</source>
        <translation>Có nhiều danh sách việc cần làm tên %1. Hãy chỉ rõ tài khoản hoặc ID danh sách.</translation>
    </message>
    <message>
        <source>No Google account is connected to Orvu.</source>
        <translation>Chưa có tài khoản Google nào được kết nối với Orvu.</translation>
    </message>
    <message>
        <source>Opened Quick Add in Orvu.</source>
        <translation>Đã mở Thêm nhanh trong Orvu.</translation>
    </message>
    <message>
        <source>Opening the meeting.</source>
        <translation>Đang mở cuộc họp.</translation>
    </message>
    <message>
        <source>Orvu can answer an invitation only with “accepted”, “declined” or “tentative”, not %1.</source>
        <translation>Orvu chỉ có thể trả lời lời mời bằng “đã chấp nhận”, “đã từ chối” hoặc “chưa chắc chắn”, không phải %1.</translation>
    </message>
    <message>
        <source>Orvu can change this event or the whole series. Choose one of them.</source>
        <translation>Orvu có thể thay đổi sự kiện này hoặc cả chuỗi. Hãy chọn một trong hai.</translation>
    </message>
    <message>
        <source>Orvu can delete one event at a time from automation. Open Orvu to change a whole series.</source>
        <translation>Orvu chỉ có thể xóa từng sự kiện một qua tự động hóa. Hãy mở Orvu để thay đổi cả chuỗi.</translation>
    </message>
    <message>
        <source>Orvu can repeat an event daily, weekly, monthly or yearly. Other repeat rules aren’t supported.</source>
        <translation>Orvu có thể lặp lại sự kiện hằng ngày, hằng tuần, hằng tháng hoặc hằng năm. Các quy tắc lặp khác không được hỗ trợ.</translation>
    </message>
    <message>
        <source>Orvu cannot add images, tags, URLs, flags, recurrence, sections, or location triggers to Google Tasks.</source>
        <translation>Orvu không thể thêm hình ảnh, thẻ, URL, cờ, lặp lại, phần hay trình kích hoạt theo vị trí vào Google Tasks.</translation>
    </message>
    <message>
        <source>Orvu can’t add events to that calendar. Choose a calendar you can edit.</source>
        <translation>Orvu không thể thêm sự kiện vào lịch đó. Hãy chọn một lịch bạn có thể sửa.</translation>
    </message>
    <message>
        <source>Orvu can’t change this kind of event from automation. Open Orvu to edit it.</source>
        <translation>Orvu không thể thay đổi loại sự kiện này qua tự động hóa. Hãy mở Orvu để sửa.</translation>
    </message>
    <message>
        <source>Orvu can’t delete %1: you can only read its calendar.</source>
        <translation>Orvu không thể xóa %1: bạn chỉ có thể đọc lịch của nó.</translation>
    </message>
    <message>
        <source>Orvu can’t move a recurring series to another calendar from automation. Open Orvu to move it.</source>
        <translation>Orvu không thể chuyển một chuỗi định kỳ sang lịch khác qua tự động hóa. Hãy mở Orvu để chuyển.</translation>
    </message>
    <message>
        <source>Orvu could not finish this request.</source>
        <translation>Orvu không thể hoàn tất yêu cầu này.</translation>
    </message>
    <message>
        <source>Orvu could not read a date or a title out of %1.</source>
        <translation>Orvu không đọc được ngày hoặc tiêu đề từ %1.</translation>
    </message>
    <message>
        <source>Orvu could not save the event.</source>
        <translation>Orvu không thể lưu sự kiện.</translation>
    </message>
    <message>
        <source>Orvu could not save the event: %1</source>
        <translation>Orvu không thể lưu sự kiện: %1</translation>
    </message>
    <message>
        <source>Orvu could not save the task: %1</source>
        <translation>Orvu không thể lưu việc cần làm: %1</translation>
    </message>
    <message>
        <source>Orvu couldn’t hand the meeting link of %1 to the desktop.</source>
        <translation>Orvu không thể chuyển liên kết cuộc họp của %1 cho màn hình nền.</translation>
    </message>
    <message>
        <source>Orvu couldn’t load the recurring series. No changes were saved.</source>
        <translation>Orvu không thể tải chuỗi định kỳ. Không có thay đổi nào được lưu.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu không thể lưu sự kiện.</translation>
    </message>
    <message>
        <source>Orvu has no event with identifier %1.</source>
        <translation>Orvu không có sự kiện nào có mã định danh %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list named %1.</source>
        <translation>Orvu không có danh sách việc cần làm nào tên %1.</translation>
    </message>
    <message>
        <source>Orvu has no task list to add this to.</source>
        <translation>Orvu không có danh sách việc cần làm nào để thêm mục này vào.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar named %1.</source>
        <translation>Orvu không có lịch ghi được nào tên %1.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu không có lịch ghi được nào để thêm mục này vào.</translation>
    </message>
    <message>
        <source>Orvu is still opening its calendar store. Try again in a moment.</source>
        <translation>Orvu vẫn đang mở kho lịch. Hãy thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>Orvu needs a place name or an address for the location.</source>
        <translation>Orvu cần tên địa điểm hoặc địa chỉ cho vị trí.</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Thêm nhanh</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Trả lời sự kiện</translation>
    </message>
    <message>
        <source>Response saved in Orvu.</source>
        <translation>Đã lưu phản hồi trong Orvu.</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Hiển thị thời gian rảnh của tôi</translation>
    </message>
    <message>
        <source>Specify both the task list ID and its connected account email.</source>
        <translation>Hãy chỉ rõ cả ID danh sách việc cần làm và email của tài khoản đã kết nối.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Bắt đầu Tập trung</translation>
    </message>
    <message>
        <source>Task added in Orvu.</source>
        <translation>Đã thêm việc cần làm trong Orvu.</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Danh sách việc cần làm</translation>
    </message>
    <message>
        <source>Tentative</source>
        <translation>Chưa chắc chắn</translation>
    </message>
    <message>
        <source>That event is no longer in Orvu.</source>
        <translation>Sự kiện đó không còn trong Orvu.</translation>
    </message>
    <message>
        <source>The event must end after it starts.</source>
        <translation>Sự kiện phải kết thúc sau khi bắt đầu.</translation>
    </message>
    <message>
        <source>The event needs a title.</source>
        <translation>Sự kiện cần có tiêu đề.</translation>
    </message>
    <message>
        <source>The repeat rule belongs to the whole series. Choose all events in the series to change it.</source>
        <translation>Quy tắc lặp áp dụng cho cả chuỗi. Hãy chọn tất cả sự kiện trong chuỗi để thay đổi.</translation>
    </message>
    <message>
        <source>The task was saved, but Orvu could not hand it back to the automation.</source>
        <translation>Việc cần làm đã được lưu, nhưng Orvu không thể trả nó lại cho tự động hóa.</translation>
    </message>
    <message>
        <source>Today’s Events</source>
        <translation>Sự kiện hôm nay</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không rõ</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Sự kiện sắp tới</translation>
    </message>
    <message>
        <source>Update this event and notify its guests?</source>
        <translation>Cập nhật sự kiện này và thông báo cho khách mời?</translation>
    </message>
    <message>
        <source>You can’t change this event. Only its organizer can edit it.</source>
        <translation>Bạn không thể thay đổi sự kiện này. Chỉ người tổ chức mới có thể sửa.</translation>
    </message>
    <message>
        <source>this guest</source>
        <translation>khách mời này</translation>
    </message>
</context>
<context>
    <name>OrvuCli</name>
    <message>
        <source>%1 (invitation)</source>
        <translation>%1 (lời mời)</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 và %n mục khác</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Thêm việc cần làm</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Cả ngày</translation>
    </message>
    <message>
        <source>Also draw the answer’s snippet into the PNG file</source>
        <translation>Vẽ thêm thẻ câu trả lời vào tệp PNG</translation>
    </message>
    <message>
        <source>Also show the answer as a desktop notification</source>
        <translation>Hiển thị thêm câu trả lời dưới dạng thông báo trên màn hình</translation>
    </message>
    <message>
        <source>Also show the day’s sentence as a desktop notification (with the card’s buttons when Orvu is running)</source>
        <translation>Hiển thị thêm câu của ngày dưới dạng thông báo trên màn hình (kèm các nút của thẻ khi Orvu đang chạy)</translation>
    </message>
    <message>
        <source>Answer for this moment (ISO 8601 with a zone) instead of now</source>
        <translation>Trả lời cho thời điểm này (ISO 8601 có múi giờ) thay vì hiện tại</translation>
    </message>
    <message>
        <source>Asked Orvu to show its window.</source>
        <translation>Đã yêu cầu Orvu hiển thị cửa sổ.</translation>
    </message>
    <message>
        <source>Asked Orvu to show the event.</source>
        <translation>Đã yêu cầu Orvu hiển thị sự kiện.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Lịch</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Lệnh:</translation>
    </message>
    <message>
        <source>Create Calendar Event</source>
        <translation>Tạo sự kiện lịch</translation>
    </message>
    <message>
        <source>Creates an event in Orvu, with guests, a repeat rule or a place</source>
        <translation>Tạo một sự kiện trong Orvu, có khách mời, quy tắc lặp lại hoặc địa điểm</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Xóa sự kiện</translation>
    </message>
    <message>
        <source>Draw the PNG at N pixels a point (1 to 4; 1 when absent)</source>
        <translation>Vẽ PNG với N điểm ảnh mỗi point (1 đến 4; mặc định là 1)</translation>
    </message>
    <message>
        <source>Draw the PNG in dark colours</source>
        <translation>Vẽ PNG bằng màu tối</translation>
    </message>
    <message>
        <source>Draw the snippet’s buttons in the PNG</source>
        <translation>Vẽ các nút của thẻ vào PNG</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Đến hạn hôm nay</translation>
    </message>
    <message>
        <source>End the options</source>
        <translation>Kết thúc danh sách tùy chọn</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed (also when Orvu is not running), 2 bad usage.</source>
        <translation>Trạng thái thoát: 0 thành công, 1 thất bại (kể cả khi Orvu không chạy), 2 dùng sai cú pháp.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Free Time</source>
        <translation>Thời gian rảnh</translation>
    </message>
    <message>
        <source>Go ahead without asking</source>
        <translation>Thực hiện mà không hỏi</translation>
    </message>
    <message>
        <source>Join Meeting</source>
        <translation>Tham gia cuộc họp</translation>
    </message>
    <message>
        <source>List your calendars (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Liệt kê các lịch (từ dữ liệu Orvu lưu gần nhất; hoạt động cả khi Orvu đã đóng)</translation>
    </message>
    <message>
        <source>No event matches ‘%1’.</source>
        <translation>Không có sự kiện nào khớp với “%1”.</translation>
    </message>
    <message numerus="yes">
        <source>No saved events have the ids %1.</source>
        <translation>
            <numerusform>Không có sự kiện đã lưu nào có ID %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No upcoming events.</source>
        <translation>Không có sự kiện sắp tới.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Không có gì thay đổi.</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>Mở sự kiện</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Mở Orvu</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Tùy chọn:</translation>
    </message>
    <message>
        <source>Orvu did not answer in time.</source>
        <translation>Orvu không trả lời kịp thời.</translation>
    </message>
    <message>
        <source>Orvu gave an answer this orvu-cli cannot read.</source>
        <translation>Orvu đã trả lời theo cách mà orvu-cli này không đọc được.</translation>
    </message>
    <message>
        <source>Orvu is not running.</source>
        <translation>Orvu không chạy.</translation>
    </message>
    <message>
        <source>Print results as JSON, failures as a JSON error object</source>
        <translation>In kết quả dạng JSON, lỗi dạng đối tượng lỗi JSON</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Thêm nhanh</translation>
    </message>
    <message>
        <source>Respond to Event</source>
        <translation>Trả lời sự kiện</translation>
    </message>
    <message>
        <source>Schedule Event</source>
        <translation>Lên lịch sự kiện</translation>
    </message>
    <message>
        <source>Show My Availability</source>
        <translation>Hiển thị thời gian rảnh của tôi</translation>
    </message>
    <message>
        <source>Show the free slots of the coming days</source>
        <translation>Hiển thị các khung giờ trống của những ngày tới</translation>
    </message>
    <message>
        <source>Show the version</source>
        <translation>Hiển thị phiên bản</translation>
    </message>
    <message>
        <source>Show this help</source>
        <translation>Hiển thị trợ giúp này</translation>
    </message>
    <message>
        <source>Show this help; COMMAND --help shows a command&apos;s</source>
        <translation>Hiển thị trợ giúp này; COMMAND --help hiển thị trợ giúp của một lệnh</translation>
    </message>
    <message>
        <source>Show today’s events (from what Orvu last saved; works with Orvu closed)</source>
        <translation>Hiển thị sự kiện hôm nay (từ dữ liệu Orvu lưu gần nhất; hoạt động cả khi Orvu đã đóng)</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Bắt đầu Tập trung</translation>
    </message>
    <message>
        <source>Start a focus session on the pomodoro timer</source>
        <translation>Bắt đầu một phiên tập trung trên bộ hẹn giờ Pomodoro</translation>
    </message>
    <message>
        <source>Stop Focus</source>
        <translation>Dừng tập trung</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Danh sách việc cần làm</translation>
    </message>
    <message>
        <source>The answer could not be shown as a notification.</source>
        <translation>Không thể hiển thị câu trả lời dưới dạng thông báo.</translation>
    </message>
    <message>
        <source>The picture could not be written to ‘%1’ (%2).</source>
        <translation>Không thể ghi hình ảnh vào “%1” (%2).</translation>
    </message>
    <message>
        <source>This answer has no snippet this orvu-cli can draw.</source>
        <translation>Câu trả lời này không có thẻ mà orvu-cli này vẽ được.</translation>
    </message>
    <message>
        <source>This answer has no snippet to draw.</source>
        <translation>Câu trả lời này không có thẻ để vẽ.</translation>
    </message>
    <message>
        <source>This orvu-cli cannot draw pictures.</source>
        <translation>orvu-cli này không vẽ được hình ảnh.</translation>
    </message>
    <message>
        <source>Upcoming Events</source>
        <translation>Sự kiện sắp tới</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Cách dùng: %1</translation>
    </message>
    <message>
        <source>end after N events</source>
        <translation>kết thúc sau N sự kiện</translation>
    </message>
    <message>
        <source>end on this day</source>
        <translation>kết thúc vào ngày này</translation>
    </message>
    <message>
        <source>events takes --search or ids, not both</source>
        <translation>events nhận --search hoặc ID, không nhận cả hai</translation>
    </message>
    <message>
        <source>every N days, weeks, months or years</source>
        <translation>mỗi N ngày, tuần, tháng hoặc năm</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>chưa nhập lệnh</translation>
    </message>
    <message>
        <source>repeat the event</source>
        <translation>lặp lại sự kiện</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>giống như %1</translation>
    </message>
    <message>
        <source>the weekdays a weekly event falls on</source>
        <translation>các ngày trong tuần mà sự kiện hằng tuần diễn ra</translation>
    </message>
    <message>
        <source>unknown command ‘%1’</source>
        <translation>lệnh không xác định “%1”</translation>
    </message>
    <message>
        <source>unknown option ‘%1’</source>
        <translation>tùy chọn không xác định “%1”</translation>
    </message>
    <message>
        <source>where the event takes place</source>
        <translation>nơi diễn ra sự kiện</translation>
    </message>
</context>
<context>
    <name>OrvuCore</name>
    <message>
        <source>%1 asked for your account&apos;s sign-in again. Sign in and try again.</source>
        <translation>%1 đã yêu cầu đăng nhập lại tài khoản của bạn. Hãy đăng nhập rồi thử lại.</translation>
    </message>
    <message>
        <source>%1 couldn&apos;t find it. It may have been deleted elsewhere.</source>
        <translation>%1 không tìm thấy mục này. Có thể mục đã bị xóa ở nơi khác.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t accept the change.</source>
        <translation>%1 đã không chấp nhận thay đổi.</translation>
    </message>
    <message>
        <source>%1 didn&apos;t answer in time. Try again in a moment.</source>
        <translation>%1 không trả lời kịp thời. Hãy thử lại sau giây lát.</translation>
    </message>
    <message>
        <source>%1 is getting too many requests. Try again in a few minutes.</source>
        <translation>%1 đang nhận quá nhiều yêu cầu. Hãy thử lại sau vài phút.</translation>
    </message>
    <message>
        <source>%1 is having trouble right now. Try again later.</source>
        <translation>%1 hiện đang gặp sự cố. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>%1 refused the change: your account may not have permission for it.</source>
        <translation>%1 đã từ chối thay đổi: có thể tài khoản của bạn không có quyền thực hiện việc này.</translation>
    </message>
    <message>
        <source>%1&apos;s answer couldn&apos;t be read. Try again later.</source>
        <translation>Không đọc được phản hồi của %1. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>%lld no</source>
        <translation>%lld không</translation>
    </message>
    <message>
        <source>%lld yes</source>
        <translation>%lld có</translation>
    </message>
    <message>
        <source>%lldh</source>
        <translation>%lld giờ</translation>
    </message>
    <message>
        <source>%lldh %lldm before</source>
        <translation>Trước %lld giờ %lld phút</translation>
    </message>
    <message>
        <source>%lldh %lldmin</source>
        <translation>%lld giờ %lld phút</translation>
    </message>
    <message>
        <source>%lldmin</source>
        <translation>%lld phút</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n ngày trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days before</source>
        <translation>
            <numerusform>Trước %n ngày</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n khách mời</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours before</source>
        <translation>
            <numerusform>Trước %n giờ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min before</source>
        <translation>
            <numerusform>Trước %n phút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes before</source>
        <translation>
            <numerusform>Trước %n phút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seats</source>
        <translation>
            <numerusform>%n chỗ</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>Trước 1 ngày</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>Trước 1 giờ</translation>
    </message>
    <message>
        <source>1 minute before</source>
        <translation>Trước 1 phút</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>Trước 1 tuần</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>Trước 2 ngày</translation>
    </message>
    <message>
        <source>2 hours before</source>
        <translation>Trước 2 giờ</translation>
    </message>
    <message>
        <source>A newer version of Orvu wrote your calendar data. Update Orvu to open it.</source>
        <translation>Một phiên bản Orvu mới hơn đã ghi dữ liệu lịch của bạn. Hãy cập nhật Orvu để mở dữ liệu này.</translation>
    </message>
    <message>
        <source>API error (%lld): %@</source>
        <translation>Lỗi API (%lld): %@</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Cả ngày</translation>
    </message>
    <message>
        <source>Another program is using your calendar data. Close it and try again.</source>
        <translation>Một chương trình khác đang sử dụng dữ liệu lịch của bạn. Hãy đóng chương trình đó rồi thử lại.</translation>
    </message>
    <message>
        <source>At time of event</source>
        <translation>Vào lúc diễn ra sự kiện</translation>
    </message>
    <message>
        <source>Authentication failed: %@</source>
        <translation>Xác thực thất bại: %@</translation>
    </message>
    <message>
        <source>Awaiting</source>
        <translation>Đang chờ</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>Chuối</translation>
    </message>
    <message>
        <source>Basil</source>
        <translation>Húng quế</translation>
    </message>
    <message>
        <source>Blueberry</source>
        <translation>Việt quất</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Bận</translation>
    </message>
    <message>
        <source>Calendar color</source>
        <translation>Màu lịch</translation>
    </message>
    <message>
        <source>Check your internet connection and try again.</source>
        <translation>Hãy kiểm tra kết nối Internet rồi thử lại.</translation>
    </message>
    <message>
        <source>Data error: %@</source>
        <translation>Lỗi dữ liệu: %@</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <translation>Hồng hạc</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Thời gian tập trung</translation>
    </message>
    <message>
        <source>Grape</source>
        <translation>Nho</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Than chì</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Nhà</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Khung giờ</translation>
    </message>
    <message>
        <source>It was changed elsewhere meanwhile. Try again after the next sync.</source>
        <translation>Mục này đã bị thay đổi ở nơi khác trong lúc đó. Hãy thử lại sau lần đồng bộ tiếp theo.</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Oải hương</translation>
    </message>
    <message>
        <source>Maybe</source>
        <translation>Có thể</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Phút</translation>
    </message>
    <message>
        <source>Network error: %@</source>
        <translation>Lỗi mạng: %@</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Văn phòng</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t reach %1. Check your internet connection and try again.</source>
        <translation>Orvu không thể kết nối tới %1. Hãy kiểm tra kết nối Internet rồi thử lại.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t send this change to %1. Try again after the next sync.</source>
        <translation>Orvu không thể gửi thay đổi này đến %1. Hãy thử lại sau lần đồng bộ tiếp theo.</translation>
    </message>
    <message>
        <source>Orvu couldn’t bring your calendar data up to date for this version. Try again.</source>
        <translation>Orvu không thể cập nhật dữ liệu lịch của bạn cho phiên bản này. Hãy thử lại.</translation>
    </message>
    <message>
        <source>Orvu didn&apos;t send it, as the server set for Google may not receive this account&apos;s sign-in.</source>
        <translation>Orvu đã không gửi yêu cầu, vì máy chủ được đặt cho Google không được phép nhận thông tin đăng nhập của tài khoản này.</translation>
    </message>
    <message>
        <source>Orvu isn’t allowed to use the file that holds your calendar data. Check the permissions of your data folder and try again.</source>
        <translation>Orvu không được phép sử dụng tệp chứa dữ liệu lịch của bạn. Hãy kiểm tra quyền của thư mục dữ liệu rồi thử lại.</translation>
    </message>
    <message>
        <source>Out of office</source>
        <translation>Vắng mặt</translation>
    </message>
    <message>
        <source>Peacock</source>
        <translation>Chim công</translation>
    </message>
    <message>
        <source>Please sign in again.</source>
        <translation>Hãy đăng nhập lại.</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Xô thơm</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Đã xảy ra lỗi. Hãy thử lại.</translation>
    </message>
    <message>
        <source>Sync failed: %@</source>
        <translation>Đồng bộ thất bại: %@</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>Quýt</translation>
    </message>
    <message>
        <source>The disk is full. Free some space and try again.</source>
        <translation>Ổ đĩa đã đầy. Hãy giải phóng bớt dung lượng rồi thử lại.</translation>
    </message>
    <message>
        <source>The file that holds your calendar data is damaged.</source>
        <translation>Tệp chứa dữ liệu lịch của bạn bị hỏng.</translation>
    </message>
    <message>
        <source>The keyring kept this account’s sign-in. Unlock it and try again.</source>
        <translation>Chùm khóa vẫn giữ thông tin đăng nhập của tài khoản này. Hãy mở khóa rồi thử lại.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Cà chua</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Ngày mai</translation>
    </message>
    <message>
        <source>Too many requests. Please try again later.</source>
        <translation>Quá nhiều yêu cầu. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>Try refreshing manually.</source>
        <translation>Hãy thử làm mới thủ công.</translation>
    </message>
    <message>
        <source>Unknown error: %@</source>
        <translation>Lỗi không xác định: %@</translation>
    </message>
    <message>
        <source>Video Call</source>
        <translation>Cuộc gọi video</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Địa điểm làm việc</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hôm qua</translation>
    </message>
</context>
<context>
    <name>OrvuGoogleAPI</name>
    <message>
        <source>My availability (%1):</source>
        <translation>Thời gian rảnh của tôi (%1):</translation>
    </message>
    <message>
        <source>Rate limit exceeded. Try again later.</source>
        <translation>Đã vượt quá giới hạn yêu cầu. Hãy thử lại sau.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Lỗi không xác định</translation>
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
        <translation>%1 mục trước đó</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Còn %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1, %2. Next is %3 at %4.</source>
        <translation>%1, %2. Tiếp theo là %3 lúc %4.</translation>
    </message>
    <message>
        <source>%1, %2. You&apos;re in %3 until %4.</source>
        <translation>%1, %2. Bạn đang ở %3 đến %4.</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message numerus="yes">
        <source>%n calendars</source>
        <translation>
            <numerusform>%n lịch</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events</source>
        <translation>
            <numerusform>%n sự kiện</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events today</source>
        <translation>
            <numerusform>%n sự kiện hôm nay</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n left</source>
        <translation>
            <numerusform>Còn %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slots</source>
        <translation>
            <numerusform>%n khung giờ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tasks due today</source>
        <translation>
            <numerusform>%n việc cần làm đến hạn hôm nay</numerusform>
        </translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 mục khác</translation>
    </message>
    <message>
        <source>Added to Orvu: %1</source>
        <translation>Đã thêm vào Orvu: %1</translation>
    </message>
    <message>
        <source>An enabled calendar belongs to an account that is no longer connected. Open Orvu and reconnect it.</source>
        <translation>Một lịch đang bật thuộc về tài khoản không còn được kết nối. Hãy mở Orvu và kết nối lại.</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>Lúc %1</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Giải lao</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Lịch</translation>
    </message>
    <message>
        <source>Couldn&apos;t access %1. Open Orvu and reconnect %2 or turn this calendar off.</source>
        <translation>Không thể truy cập %1. Hãy mở Orvu và kết nối lại %2 hoặc tắt lịch này.</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch availability: %1</source>
        <translation>Không thể tải thời gian rảnh: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t fetch complete availability.</source>
        <translation>Không thể tải đầy đủ thời gian rảnh.</translation>
    </message>
    <message>
        <source>Couldn&apos;t include %1. Open Orvu and reconnect this Google account.</source>
        <translation>Không thể đưa %1 vào. Hãy mở Orvu và kết nối lại tài khoản Google này.</translation>
    </message>
    <message>
        <source>Couldn’t fetch availability.</source>
        <translation>Không thể tải thời gian rảnh.</translation>
    </message>
    <message>
        <source>Done for today</source>
        <translation>Xong cho hôm nay</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Focus is already running.</source>
        <translation>Tập trung đang chạy.</translation>
    </message>
    <message>
        <source>Focus is paused.</source>
        <translation>Tập trung đang tạm dừng.</translation>
    </message>
    <message>
        <source>Focus started</source>
        <translation>Đã bắt đầu tập trung</translation>
    </message>
    <message numerus="yes">
        <source>Focus started for %n minutes.</source>
        <translation>
            <numerusform>Đã bắt đầu tập trung trong %n phút.</numerusform>
        </translation>
    </message>
    <message>
        <source>Focus until %1</source>
        <translation>Tập trung đến %1</translation>
    </message>
    <message>
        <source>Free day</source>
        <translation>Ngày trống</translation>
    </message>
    <message>
        <source>Free for the rest of the day</source>
        <translation>Rảnh đến hết ngày</translation>
    </message>
    <message>
        <source>In %1</source>
        <translation>Sau %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Tham gia</translation>
    </message>
    <message>
        <source>Next free slot: %1, %2 to %3.</source>
        <translation>Khung giờ trống tiếp theo: %1, %2 đến %3.</translation>
    </message>
    <message numerus="yes">
        <source>No %1-minute slots found in the next %n days.</source>
        <translation>
            <numerusform>Không tìm thấy khung giờ %1 phút nào trong %n ngày tới.</numerusform>
        </translation>
    </message>
    <message>
        <source>No Google account connected. Open Orvu to sign in.</source>
        <translation>Chưa kết nối tài khoản Google. Hãy mở Orvu để đăng nhập.</translation>
    </message>
    <message>
        <source>No matching free slots found.</source>
        <translation>Không tìm thấy khung giờ trống phù hợp.</translation>
    </message>
    <message>
        <source>No timed events today</source>
        <translation>Hôm nay không có sự kiện có giờ</translation>
    </message>
    <message>
        <source>No visible calendars found. Open Orvu to pick which calendars to include.</source>
        <translation>Không tìm thấy lịch nào hiển thị. Hãy mở Orvu để chọn các lịch cần đưa vào.</translation>
    </message>
    <message>
        <source>Nothing on your calendar today.</source>
        <translation>Hôm nay lịch của bạn trống.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Bây giờ</translation>
    </message>
    <message>
        <source>One event today: %1 at %2.</source>
        <translation>Hôm nay có một sự kiện: %1 lúc %2.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Trực tuyến</translation>
    </message>
    <message>
        <source>Open Orvu</source>
        <translation>Mở Orvu</translation>
    </message>
    <message>
        <source>Open Orvu once to start Focus.</source>
        <translation>Hãy mở Orvu một lần để bắt đầu Tập trung.</translation>
    </message>
    <message>
        <source>Open Orvu to sign in first.</source>
        <translation>Hãy mở Orvu để đăng nhập trước.</translation>
    </message>
    <message>
        <source>Open in Orvu</source>
        <translation>Mở trong Orvu</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the event.</source>
        <translation>Orvu không thể lưu sự kiện.</translation>
    </message>
    <message>
        <source>Orvu has no writable calendar to add this to.</source>
        <translation>Orvu không có lịch ghi được nào để thêm mục này vào.</translation>
    </message>
    <message>
        <source>Orvu hasn&apos;t loaded your calendar yet. Open it once to sync.</source>
        <translation>Orvu chưa tải lịch của bạn. Hãy mở ứng dụng một lần để đồng bộ.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Đã tạm dừng</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>Chính</translation>
    </message>
    <message>
        <source>Reconnect the calendar&apos;s Google account in Orvu.</source>
        <translation>Hãy kết nối lại tài khoản Google của lịch này trong Orvu.</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Bắt đầu Tập trung</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Việc cần làm</translation>
    </message>
    <message>
        <source>That&apos;s all for today.</source>
        <translation>Hôm nay thế là xong.</translation>
    </message>
    <message>
        <source>That&apos;s all for today. Tomorrow starts at %1 with %2.</source>
        <translation>Hôm nay thế là xong. Ngày mai bắt đầu lúc %1 với %2.</translation>
    </message>
    <message>
        <source>Tomorrow %1 · %2</source>
        <translation>Ngày mai %1 · %2</translation>
    </message>
    <message>
        <source>Updated %1</source>
        <translation>Cập nhật %1</translation>
    </message>
    <message>
        <source>What&apos;s the event title?</source>
        <translation>Tiêu đề sự kiện là gì?</translation>
    </message>
    <message>
        <source>You have no timed events today.</source>
        <translation>Hôm nay bạn không có sự kiện có giờ nào.</translation>
    </message>
    <message>
        <source>You&apos;re in %1 until %2.</source>
        <translation>Bạn đang tham gia %1 đến %2.</translation>
    </message>
    <message>
        <source>ends %1</source>
        <translation>kết thúc %1</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>từ %1</translation>
    </message>
    <message>
        <source>the request failed</source>
        <translation>yêu cầu thất bại</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>đến %1</translation>
    </message>
</context>
<context>
    <name>OrvuSync</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>Một thao tác dữ liệu khác đang diễn ra.</translation>
    </message>
    <message>
        <source>Calendar data is not ready yet.</source>
        <translation>Dữ liệu lịch chưa sẵn sàng.</translation>
    </message>
    <message>
        <source>Connect a calendar account before running this operation.</source>
        <translation>Hãy kết nối tài khoản lịch trước khi chạy thao tác này.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Hãy kết nối Internet rồi thử lại.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t finish the sync on this computer.</source>
        <translation>Orvu không thể hoàn tất đồng bộ trên máy tính này.</translation>
    </message>
    <message>
        <source>Orvu couldn&apos;t save the change on this computer.</source>
        <translation>Orvu không thể lưu thay đổi trên máy tính này.</translation>
    </message>
    <message>
        <source>Some calendars could not be refreshed (%1).</source>
        <translation>Không thể làm mới một số lịch (%1).</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Đã xảy ra lỗi. Hãy thử lại.</translation>
    </message>
</context>
<context>
    <name>OrvuUI</name>
    <message>
        <source>%lld min left</source>
        <translation>Còn %lld phút</translation>
    </message>
    <message numerus="yes">
        <source>%n more all-day events</source>
        <translation>
            <numerusform>%n sự kiện cả ngày khác</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more tasks</source>
        <translation>
            <numerusform>%n việc cần làm khác</numerusform>
        </translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Không có tiêu đề)</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Cả ngày</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Thoải mái</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Gọn</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Rất lớn</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Focus time</source>
        <translation>Thời gian tập trung</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Nhà</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Cực lớn</translation>
    </message>
    <message numerus="yes">
        <source>I&apos;m running ~%n minutes late.</source>
        <translation>
            <numerusform>Tôi sẽ đến muộn khoảng %n phút.</numerusform>
        </translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Tham gia</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Lớn</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Múi giờ địa phương</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Sự kiện mới</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Văn phòng</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>Paste Teams meeting link</source>
        <translation>Dán liên kết cuộc họp Teams</translation>
    </message>
    <message>
        <source>Paste Zoom meeting link</source>
        <translation>Dán liên kết cuộc họp Zoom</translation>
    </message>
    <message>
        <source>Paste meeting link</source>
        <translation>Dán liên kết cuộc họp</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>System Font</source>
        <translation>Phông chữ hệ thống</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Không có tiêu đề</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tuần</translation>
    </message>
    <message>
        <source>Written by the language model on this computer</source>
        <translation>Được viết bởi mô hình ngôn ngữ trên máy tính này</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>cả ngày</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>đã từ chối</translation>
    </message>
    <message>
        <source>free</source>
        <translation>rảnh</translation>
    </message>
    <message>
        <source>location</source>
        <translation>địa điểm</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>có thể</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>cần trả lời</translation>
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
        <translation>Cao hơn trung bình %1%</translation>
    </message>
    <message>
        <source>%1% below average</source>
        <translation>Thấp hơn trung bình %1%</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Giải lao</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>Trung bình mỗi ngày</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Focus session</source>
        <translation>Phiên tập trung</translation>
    </message>
    <message>
        <source>Goal %1</source>
        <translation>Mục tiêu %1</translation>
    </message>
    <message>
        <source>Next block</source>
        <translation>Khối tiếp theo</translation>
    </message>
    <message>
        <source>Nothing planned</source>
        <translation>Chưa có kế hoạch</translation>
    </message>
    <message>
        <source>On your average</source>
        <translation>Bằng mức trung bình của bạn</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Đã tạm dừng</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Tổng thời gian tập trung</translation>
    </message>
</context>
<context>
    <name>PomodoroMoreMenu</name>
    <message>
        <source>%1 min focus · %2 min break</source>
        <translation>Tập trung %1 phút · giải lao %2 phút</translation>
    </message>
    <message>
        <source>+%1 min</source>
        <translation>+%1 phút</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Tạm xong</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Kết thúc</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Kết thúc khối</translation>
    </message>
    <message>
        <source>Focus Report…</source>
        <translation>Báo cáo Tập trung…</translation>
    </message>
    <message>
        <source>I Got Distracted</source>
        <translation>Tôi bị xao nhãng</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Đánh dấu xong</translation>
    </message>
    <message>
        <source>Show in Calendar</source>
        <translation>Hiển thị trong lịch</translation>
    </message>
    <message>
        <source>Skip Phase</source>
        <translation>Bỏ qua giai đoạn</translation>
    </message>
</context>
<context>
    <name>PomodoroNotificationAlerts</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 phút</translation>
    </message>
    <message>
        <source>Break Over!</source>
        <translation>Hết giờ giải lao!</translation>
    </message>
    <message>
        <source>Focus Complete!</source>
        <translation>Hoàn thành Tập trung!</translation>
    </message>
    <message>
        <source>Focus block over</source>
        <translation>Khối tập trung đã kết thúc</translation>
    </message>
    <message>
        <source>Great work! Take a %1-minute break.</source>
        <translation>Làm tốt lắm! Hãy giải lao %1 phút.</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Đánh dấu xong</translation>
    </message>
    <message>
        <source>Next: %1 at %2</source>
        <translation>Tiếp theo: %1 lúc %2</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Bắt đầu giải lao</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Bắt đầu Tập trung</translation>
    </message>
    <message numerus="yes">
        <source>Time to focus. %n minutes ahead.</source>
        <translation>
            <numerusform>Đến giờ tập trung. Còn %n phút phía trước.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PomodoroReadyContext</name>
    <message>
        <source>%1 at %2 · %3 free</source>
        <translation>%1 lúc %2 · rảnh %3</translation>
    </message>
    <message>
        <source>Fits %1 min before %2</source>
        <translation>Có thể xếp %1 phút trước %2</translation>
    </message>
    <message>
        <source>Free until %1</source>
        <translation>Rảnh đến %1</translation>
    </message>
</context>
<context>
    <name>PomodoroTexts</name>
    <message>
        <source>+%1 min over</source>
        <translation>Quá +%1 phút</translation>
    </message>
    <message>
        <source>&lt;1 min</source>
        <translation>&lt;1 phút</translation>
    </message>
</context>
<context>
    <name>PomodoroWidgetModel</name>
    <message>
        <source>%1 left</source>
        <translation>Còn %1</translation>
    </message>
    <message>
        <source>%1 of break left, ends at %2</source>
        <translation>Còn %1 giải lao, kết thúc lúc %2</translation>
    </message>
    <message>
        <source>%1 of focus left, ends at %2</source>
        <translation>Còn %1 tập trung, kết thúc lúc %2</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>Quá %1</translation>
    </message>
    <message>
        <source>%1 — done?</source>
        <translation>%1 — xong chưa?</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n ngày trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n giờ trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n phút trước</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to Focus</source>
        <translation>Quay lại Tập trung</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Giải lao</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Hết giờ giải lao</translation>
    </message>
    <message>
        <source>Done for Now</source>
        <translation>Tạm xong</translation>
    </message>
    <message>
        <source>Ends at %1 — %2 next</source>
        <translation>Kết thúc lúc %1 — tiếp theo là %2</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Đã xong phiên tập trung</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Đánh dấu xong</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Bây giờ</translation>
    </message>
    <message>
        <source>Now · paused</source>
        <translation>Bây giờ · đã tạm dừng</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Đã tạm dừng</translation>
    </message>
    <message>
        <source>Paused · %1</source>
        <translation>Đã tạm dừng · %1</translation>
    </message>
    <message>
        <source>Paused · block still ends at %1</source>
        <translation>Đã tạm dừng · khối vẫn kết thúc lúc %1</translation>
    </message>
    <message>
        <source>Paused, %1 of break left</source>
        <translation>Đã tạm dừng, còn %1 giải lao</translation>
    </message>
    <message>
        <source>Paused, %1 of focus left</source>
        <translation>Đã tạm dừng, còn %1 tập trung</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>Ready to go back?</source>
        <translation>Sẵn sàng quay lại chưa?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Start Break</source>
        <translation>Bắt đầu giải lao</translation>
    </message>
    <message>
        <source>Start Focus</source>
        <translation>Bắt đầu Tập trung</translation>
    </message>
    <message>
        <source>Until %1 · round %2 of %3</source>
        <translation>Đến %1 · vòng %2 / %3</translation>
    </message>
    <message>
        <source>Until %1 · then %2-min break</source>
        <translation>Đến %1 · sau đó giải lao %2 phút</translation>
    </message>
    <message>
        <source>Until %1 · then Focus %2 min</source>
        <translation>Đến %1 · sau đó Tập trung %2 phút</translation>
    </message>
    <message>
        <source>What next?</source>
        <translation>Tiếp theo là gì?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Allow</source>
        <translation>Cho phép</translation>
    </message>
    <message>
        <source>Don&apos;t Allow</source>
        <translation>Không cho phép</translation>
    </message>
    <message>
        <source>Orvu can suggest guests and show their photos from the address book you chose. The cards stay on this computer.</source>
        <translation>Orvu có thể gợi ý khách mời và hiển thị ảnh của họ từ sổ địa chỉ bạn đã chọn. Các danh thiếp vẫn ở trên máy tính này.</translation>
    </message>
    <message>
        <source>Use your address book?</source>
        <translation>Dùng sổ địa chỉ của bạn?</translation>
    </message>
</context>
<context>
    <name>QWidget</name>
    <message>
        <source>Searching…</source>
        <translation>Đang tìm…</translation>
    </message>
</context>
<context>
    <name>QuickAddFactsEngine</name>
    <message>
        <source>Calendar: %1</source>
        <translation>Lịch: %1</translation>
    </message>
    <message>
        <source>Overlaps %1</source>
        <translation>Trùng với %1</translation>
    </message>
    <message>
        <source>Overlaps %1 +%2</source>
        <translation>Trùng với %1 +%2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Không có tiêu đề</translation>
    </message>
</context>
<context>
    <name>QuickAddService</name>
    <message>
        <source>Parse failed — press Ctrl+Shift+Return for the full editor</source>
        <translation>Phân tích thất bại — nhấn Ctrl+Shift+Return để mở trình soạn thảo đầy đủ</translation>
    </message>
</context>
<context>
    <name>ResponsivenessReportWindow</name>
    <message>
        <source>Copy Report</source>
        <translation>Sao chép báo cáo</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>Thử nghiệm</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Xuất báo cáo</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Xuất…</translation>
    </message>
    <message>
        <source>Orvu could not write the file. Check that the folder still exists and that you can save files there, then try again.</source>
        <translation>Orvu không thể ghi tệp. Hãy kiểm tra xem thư mục còn tồn tại và bạn có thể lưu tệp ở đó không, rồi thử lại.</translation>
    </message>
    <message>
        <source>Plain text (*.txt)</source>
        <translation>Văn bản thuần (*.txt)</translation>
    </message>
    <message>
        <source>Responsiveness recording</source>
        <translation>Ghi nhận độ phản hồi</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Tiêu chuẩn</translation>
    </message>
    <message>
        <source>The report could not be saved</source>
        <translation>Không thể lưu báo cáo</translation>
    </message>
    <message>
        <source>Week renderer:</source>
        <translation>Trình kết xuất tuần:</translation>
    </message>
</context>
<context>
    <name>RightSidebar</name>
    <message>
        <source>Agenda</source>
        <translation>Lịch trình</translation>
    </message>
    <message>
        <source>Customize in Settings…</source>
        <translation>Tùy chỉnh trong Cài đặt…</translation>
    </message>
    <message>
        <source>Drag to give one widget more room</source>
        <translation>Kéo để dành thêm chỗ cho một tiện ích</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to even them out</source>
        <translation>Kéo để đổi kích thước · nhấp đúp để chia đều</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Hide Widget</source>
        <translation>Ẩn tiện ích</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Chuyển xuống</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Chuyển lên</translation>
    </message>
    <message>
        <source>Move Widget</source>
        <translation>Di chuyển tiện ích</translation>
    </message>
    <message>
        <source>No widgets enabled</source>
        <translation>Chưa bật tiện ích nào</translation>
    </message>
    <message>
        <source>Resize widgets</source>
        <translation>Đổi kích thước tiện ích</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Việc cần làm</translation>
    </message>
    <message>
        <source>This widget is already at the bottom.</source>
        <translation>Tiện ích này đã ở dưới cùng.</translation>
    </message>
    <message>
        <source>This widget is already at the top.</source>
        <translation>Tiện ích này đã ở trên cùng.</translation>
    </message>
</context>
<context>
    <name>SearchPaneView</name>
    <message>
        <source>Searched from %1 to %2</source>
        <translation>Đã tìm từ %1 đến %2</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Ngày mai</translation>
    </message>
</context>
<context>
    <name>SearchProvider</name>
    <message>
        <source>(No title)</source>
        <translation>(Không có tiêu đề)</translation>
    </message>
    <message>
        <source>all day</source>
        <translation>cả ngày</translation>
    </message>
</context>
<context>
    <name>SearchResultRow</name>
    <message>
        <source>%1 earlier</source>
        <translation>%1 mục trước đó</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 mục khác</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Cả ngày</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Khối tập trung</translation>
    </message>
    <message>
        <source>Notes: </source>
        <translation>Ghi chú: </translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Cuộc gọi video</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>cả ngày</translation>
    </message>
    <message>
        <source>daily, %1 more</source>
        <translation>hằng ngày, thêm %1 lần</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>đã từ chối</translation>
    </message>
    <message>
        <source>every 2 weeks, %1 more</source>
        <translation>2 tuần một lần, thêm %1 lần</translation>
    </message>
    <message>
        <source>maybe</source>
        <translation>có thể</translation>
    </message>
    <message>
        <source>monthly, %1 more</source>
        <translation>hằng tháng, thêm %1 lần</translation>
    </message>
    <message>
        <source>reply</source>
        <translation>cần trả lời</translation>
    </message>
    <message>
        <source>weekly, %1 more</source>
        <translation>hằng tuần, thêm %1 lần</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Accounts</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Alerts for events, invitations and the time to leave.</source>
        <translation>Lời nhắc cho sự kiện, lời mời và giờ khởi hành.</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Lịch</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Focus sessions, breaks and the desktop&apos;s focus mode.</source>
        <translation>Phiên tập trung, giải lao và chế độ tập trung của màn hình nền.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Việc cần làm</translation>
    </message>
    <message>
        <source>Which calendars Orvu shows and how new events start.</source>
        <translation>Các lịch Orvu hiển thị và cách sự kiện mới bắt đầu.</translation>
    </message>
    <message>
        <source>Your task lists and how tasks show in the calendar.</source>
        <translation>Các danh sách việc cần làm và cách việc cần làm hiển thị trên lịch.</translation>
    </message>
</context>
<context>
    <name>Sidebars</name>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Kết nối Google Calendar</translation>
    </message>
    <message>
        <source>Connected calendars will appear here.</source>
        <translation>Các lịch đã kết nối sẽ xuất hiện ở đây.</translation>
    </message>
    <message>
        <source>Could Not Connect Google Calendar</source>
        <translation>Không thể kết nối Google Calendar</translation>
    </message>
    <message>
        <source>Finish signing in to Google in your browser. Orvu continues here once you are done.</source>
        <translation>Hãy hoàn tất đăng nhập Google trong trình duyệt. Orvu sẽ tiếp tục tại đây khi bạn xong.</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Chưa kết nối tài khoản Google</translation>
    </message>
    <message>
        <source>Waiting for sign-in…</source>
        <translation>Đang chờ đăng nhập…</translation>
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
        <translation>(Không có tiêu đề)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Đổi giờ…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Xóa việc cần làm</translation>
    </message>
    <message>
        <source>Demo mode shows made-up tasks: they can’t be opened in Google Tasks.</source>
        <translation>Chế độ demo hiển thị các việc cần làm giả lập: không thể mở chúng trong Google Tasks.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Khối tập trung</translation>
    </message>
    <message>
        <source>Google hasn’t given this task a page in Google Tasks yet.</source>
        <translation>Google chưa cấp trang cho việc cần làm này trong Google Tasks.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Đánh dấu xong</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Đánh dấu chưa xong</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Đánh dấu đã hoàn thành</translation>
    </message>
    <message>
        <source>Move Task</source>
        <translation>Di chuyển việc cần làm</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Mở khối</translation>
    </message>
    <message>
        <source>Open Task</source>
        <translation>Mở việc cần làm</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Mở trong Google Tasks</translation>
    </message>
    <message>
        <source>Remove Block</source>
        <translation>Gỡ khối</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Gỡ giờ</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Đặt</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Đặt giờ…</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Task time</source>
        <translation>Giờ của việc cần làm</translation>
    </message>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>Không thể lưu thời gian của “%1”.</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Giờ này được giữ trong Orvu. Google Tasks chỉ lưu ngày.</translation>
    </message>
    <message>
        <source>This time stays in Orvu. Google Tasks stores only the date, so the task still shows as all-day everywhere else.</source>
        <translation>Giờ này chỉ lưu trong Orvu. Google Tasks chỉ lưu ngày, nên ở mọi nơi khác việc cần làm vẫn hiển thị là cả ngày.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>Không thể lưu “%1”, nên không có gì được gửi đến Google.</translation>
    </message>
</context>
<context>
    <name>TaskEditor</name>
    <message>
        <source>%1 could not be sent to Google. Orvu keeps trying.</source>
        <translation>Không gửi được %1 đến Google. Orvu sẽ tiếp tục thử.</translation>
    </message>
    <message>
        <source>A task change</source>
        <translation>Một thay đổi việc cần làm</translation>
    </message>
</context>
<context>
    <name>TaskInspector</name>
    <message>
        <source>The time of “%1” could not be saved.</source>
        <translation>Không thể lưu thời gian của “%1”.</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>Không thể lưu “%1”, nên không có gì được gửi đến Google.</translation>
    </message>
</context>
<context>
    <name>TaskTitleControls</name>
    <message>
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
</context>
<context>
    <name>Tasks</name>
    <message>
        <source>%1 more</source>
        <translation>%1 mục khác</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n due today</source>
        <translation>
            <numerusform>%n đến hạn hôm nay</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to catch up</source>
        <translation>
            <numerusform>%n cần làm bù</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a task</source>
        <translation>Thêm việc cần làm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Catch up</source>
        <translation>Làm bù</translation>
    </message>
    <message>
        <source>Change time…</source>
        <translation>Đổi giờ…</translation>
    </message>
    <message>
        <source>Couldn&apos;t add the task.</source>
        <translation>Không thể thêm việc cần làm.</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Xóa việc cần làm</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>Xóa việc cần làm này?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Focus block </source>
        <translation>Khối tập trung </translation>
    </message>
    <message>
        <source>Focus on This Task</source>
        <translation>Tập trung vào việc này</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>Mark Done</source>
        <translation>Đánh dấu xong</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Đánh dấu chưa xong</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Đánh dấu đã hoàn thành</translation>
    </message>
    <message>
        <source>Move…</source>
        <translation>Di chuyển…</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Không có ngày</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Không có việc đến hạn</translation>
    </message>
    <message>
        <source>Open Block</source>
        <translation>Mở khối</translation>
    </message>
    <message>
        <source>Open in Google Tasks</source>
        <translation>Mở trong Google Tasks</translation>
    </message>
    <message>
        <source>Schedule…</source>
        <translation>Lên lịch…</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
    <message>
        <source>Set time…</source>
        <translation>Đặt giờ…</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Bắt đầu ngay</translation>
    </message>
    <message>
        <source>Stop Focus Block</source>
        <translation>Dừng khối tập trung</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Việc cần làm</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Giờ</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Ngày mai</translation>
    </message>
    <message>
        <source>Your tasks could not be read just now. Orvu will try again.</source>
        <translation>Hiện không đọc được các việc cần làm của bạn. Orvu sẽ thử lại.</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>từ %1</translation>
    </message>
    <message>
        <source>since today</source>
        <translation>từ hôm nay</translation>
    </message>
    <message>
        <source>since yesterday</source>
        <translation>từ hôm qua</translation>
    </message>
</context>
<context>
    <name>TravelBlocks</name>
    <message>
        <source>%1 min to %2 — %3</source>
        <translation>%1 phút đến %2 — %3</translation>
    </message>
    <message>
        <source>Time to leave</source>
        <translation>Đến giờ khởi hành</translation>
    </message>
    <message>
        <source>Travel to %1</source>
        <translation>Di chuyển đến %1</translation>
    </message>
</context>
<context>
    <name>UndoStepName</name>
    <message>
        <source>Create Event</source>
        <translation>Tạo sự kiện</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Xóa sự kiện</translation>
    </message>
    <message>
        <source>Delete Recurring Event</source>
        <translation>Xóa sự kiện định kỳ</translation>
    </message>
    <message>
        <source>Delete This and Following</source>
        <translation>Xóa sự kiện này và các sự kiện sau</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Sửa sự kiện</translation>
    </message>
    <message>
        <source>Edit Task</source>
        <translation>Sửa việc cần làm</translation>
    </message>
    <message>
        <source>Edit This and Following</source>
        <translation>Sửa sự kiện này và các sự kiện sau</translation>
    </message>
    <message>
        <source>Move Event</source>
        <translation>Di chuyển sự kiện</translation>
    </message>
</context>
<context>
    <name>UpcomingNotifications</name>
    <message>
        <source>%1 and %2 overlap at %3</source>
        <translation>%1 và %2 trùng nhau lúc %3</translation>
    </message>
    <message>
        <source>All-day event</source>
        <translation>Sự kiện cả ngày</translation>
    </message>
    <message>
        <source>Ending in %1 min</source>
        <translation>Kết thúc sau %1 phút</translation>
    </message>
    <message>
        <source>Ending in %1 min — Next: %2 at %3</source>
        <translation>Kết thúc sau %1 phút — Tiếp theo: %2 lúc %3</translation>
    </message>
    <message>
        <source>Schedule Conflict</source>
        <translation>Xung đột lịch</translation>
    </message>
    <message>
        <source>Starting in 1 minute — %1</source>
        <translation>Bắt đầu sau 1 phút — %1</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>cuộc gọi video</translation>
    </message>
</context>
<context>
    <name>WidgetAgenda</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n mục khác</numerusform>
        </translation>
    </message>
    <message>
        <source>No Events Today</source>
        <translation>Không có sự kiện hôm nay</translation>
    </message>
    <message>
        <source>No Events Tomorrow</source>
        <translation>Không có sự kiện ngày mai</translation>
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
        <translation>CẢ NGÀY</translation>
    </message>
</context>
<context>
    <name>WidgetDayHeader</name>
    <message>
        <source>TOMORROW</source>
        <translation>NGÀY MAI</translation>
    </message>
</context>
<context>
    <name>WidgetJoinPill</name>
    <message>
        <source>Join</source>
        <translation>Tham gia</translation>
    </message>
</context>
<context>
    <name>WidgetKind</name>
    <message>
        <source>A month calendar with upcoming events below.</source>
        <translation>Lịch tháng với các sự kiện sắp tới ở bên dưới.</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Lịch trình</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Focus Report</source>
        <translation>Báo cáo Tập trung</translation>
    </message>
    <message>
        <source>Month + Agenda</source>
        <translation>Tháng + Lịch trình</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>Xem nhanh sự kiện hôm nay và ngày mai.</translation>
    </message>
    <message>
        <source>Today&apos;s focus time, your goal and the next Focus block.</source>
        <translation>Thời gian tập trung hôm nay, mục tiêu của bạn và khối Tập trung tiếp theo.</translation>
    </message>
    <message>
        <source>Your focus time this week or today at a glance.</source>
        <translation>Xem nhanh thời gian tập trung tuần này hoặc hôm nay.</translation>
    </message>
</context>
<context>
    <name>WidgetSnapshotUnavailableView</name>
    <message>
        <source>Open Orvu once to load your calendar.</source>
        <translation>Hãy mở Orvu một lần để tải lịch của bạn.</translation>
    </message>
</context>
<context>
    <name>WidgetTimeText</name>
    <message>
        <source>All day</source>
        <translation>Cả ngày</translation>
    </message>
</context>
<context>
    <name>WidgetTimelineEventBlock</name>
    <message>
        <source>Video call</source>
        <translation>Cuộc gọi video</translation>
    </message>
</context>
<context>
    <name>orvu::AboutWindow</name>
    <message>
        <source>A calendar that helps you plan, focus and finish.</source>
        <translation>Ứng dụng lịch giúp bạn lên kế hoạch, tập trung và hoàn thành.</translation>
    </message>
    <message>
        <source>About Orvu</source>
        <translation>Giới thiệu Orvu</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Bản dựng</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Giấy phép</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Trang web</translation>
    </message>
</context>
<context>
    <name>orvu::AccountAliasesSection</name>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Địa chỉ email</translation>
    </message>
    <message>
        <source>Invitations sent to these addresses are treated as yours.</source>
        <translation>Lời mời gửi đến các địa chỉ này được coi là của bạn.</translation>
    </message>
    <message>
        <source>Other email addresses for %1</source>
        <translation>Các địa chỉ email khác của %1</translation>
    </message>
    <message>
        <source>Remove address</source>
        <translation>Gỡ địa chỉ</translation>
    </message>
</context>
<context>
    <name>orvu::AccountRow</name>
    <message>
        <source>Demo accounts can’t be removed</source>
        <translation>Không thể gỡ tài khoản demo</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Tên hiển thị</translation>
    </message>
    <message>
        <source>Grant the new Google permissions this account is missing</source>
        <translation>Cấp các quyền Google mới mà tài khoản này còn thiếu</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Kết nối lại</translation>
    </message>
    <message>
        <source>Remove account</source>
        <translation>Gỡ tài khoản</translation>
    </message>
    <message>
        <source>Removing account</source>
        <translation>Đang gỡ tài khoản</translation>
    </message>
    <message>
        <source>Rename account</source>
        <translation>Đổi tên tài khoản</translation>
    </message>
    <message>
        <source>Save name</source>
        <translation>Lưu tên</translation>
    </message>
</context>
<context>
    <name>orvu::AccountsSettingsTab</name>
    <message>
        <source>Account Removed</source>
        <translation>Đã gỡ tài khoản</translation>
    </message>
    <message>
        <source>Account and data deleted</source>
        <translation>Đã xóa tài khoản và dữ liệu</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Add Account</source>
        <translation>Thêm tài khoản</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Connect a Google account first.</source>
        <translation>Hãy kết nối tài khoản Google trước.</translation>
    </message>
    <message>
        <source>Couldn’t Delete Account and Data</source>
        <translation>Không thể xóa tài khoản và dữ liệu</translation>
    </message>
    <message>
        <source>Couldn’t Remove Account</source>
        <translation>Không thể gỡ tài khoản</translation>
    </message>
    <message>
        <source>Delete Account and Data</source>
        <translation>Xóa tài khoản và dữ liệu</translation>
    </message>
    <message>
        <source>Delete Account and Data…</source>
        <translation>Xóa tài khoản và dữ liệu…</translation>
    </message>
    <message>
        <source>Delete account and data?</source>
        <translation>Xóa tài khoản và dữ liệu?</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: no account can be added.</source>
        <translation>Chế độ demo hiển thị các tài khoản giả lập: không thể thêm tài khoản.</translation>
    </message>
    <message>
        <source>Demo mode shows made-up accounts: there is nothing to delete.</source>
        <translation>Chế độ demo hiển thị các tài khoản giả lập: không có gì để xóa.</translation>
    </message>
    <message>
        <source>Google Accounts</source>
        <translation>Tài khoản Google</translation>
    </message>
    <message>
        <source>Google sign-in isn’t set up yet: add your own Google client below.</source>
        <translation>Chưa thiết lập đăng nhập Google: hãy thêm ứng dụng khách Google của riêng bạn ở dưới.</translation>
    </message>
    <message>
        <source>Microsoft Teams</source>
        <translation>Microsoft Teams</translation>
    </message>
    <message>
        <source>No accounts connected</source>
        <translation>Chưa kết nối tài khoản nào</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvu connects directly to Google Calendar, Zoom, and Microsoft Graph APIs. Your credentials are stored securely in your keyring.</source>
        <translation>Orvu kết nối trực tiếp với các API của Google Calendar, Zoom và Microsoft Graph. Thông tin đăng nhập của bạn được lưu an toàn trong chùm khóa.</translation>
    </message>
    <message>
        <source>Orvu signed out of all accounts and deleted the calendar data stored on this computer.</source>
        <translation>Orvu đã đăng xuất khỏi mọi tài khoản và xóa dữ liệu lịch lưu trên máy tính này.</translation>
    </message>
    <message>
        <source>Orvu will sign out %1 and remove its local calendar data from this computer. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu sẽ đăng xuất %1 và gỡ dữ liệu lịch cục bộ của tài khoản này khỏi máy tính. Không có gì bị xóa khỏi Google Calendar.</translation>
    </message>
    <message>
        <source>Orvu will sign out all connected accounts, revoke its access to your Google accounts, and delete all calendar data stored on this computer. Unsynced changes will be discarded. Nothing will be deleted from Google Calendar.</source>
        <translation>Orvu sẽ đăng xuất mọi tài khoản đã kết nối, thu hồi quyền truy cập vào các tài khoản Google của bạn và xóa toàn bộ dữ liệu lịch lưu trên máy tính này. Các thay đổi chưa đồng bộ sẽ bị bỏ. Không có gì bị xóa khỏi Google Calendar.</translation>
    </message>
    <message>
        <source>Remove Account</source>
        <translation>Gỡ tài khoản</translation>
    </message>
    <message>
        <source>Remove account?</source>
        <translation>Gỡ tài khoản?</translation>
    </message>
    <message>
        <source>Request deletion of data stored on our servers</source>
        <translation>Yêu cầu xóa dữ liệu lưu trên máy chủ của chúng tôi</translation>
    </message>
    <message>
        <source>Your Own Google Client</source>
        <translation>Ứng dụng khách Google của riêng bạn</translation>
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
        <translation>Thêm múi giờ</translation>
    </message>
    <message>
        <source>Move time zone down</source>
        <translation>Chuyển múi giờ xuống</translation>
    </message>
    <message>
        <source>Move time zone up</source>
        <translation>Chuyển múi giờ lên</translation>
    </message>
    <message>
        <source>Remove time zone</source>
        <translation>Gỡ múi giờ</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaChip</name>
    <message>
        <source>All day</source>
        <translation>Cả ngày</translation>
    </message>
    <message>
        <source>Shows the event details</source>
        <translation>Hiển thị chi tiết sự kiện</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaCollapsedLayout</name>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>Lên lịch một khối tập trung</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaConfigurationDialog</name>
    <message>
        <source>Calendars</source>
        <translation>Lịch</translation>
    </message>
    <message>
        <source>Configure Agenda</source>
        <translation>Cấu hình lịch trình</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Khoảng ngày</translation>
    </message>
    <message>
        <source>Open Orvu once to list your calendars here.</source>
        <translation>Hãy mở Orvu một lần để liệt kê các lịch của bạn tại đây.</translation>
    </message>
    <message>
        <source>Show All-Day Events</source>
        <translation>Hiển thị sự kiện cả ngày</translation>
    </message>
    <message>
        <source>Unavailable calendar</source>
        <translation>Lịch không khả dụng</translation>
    </message>
    <message>
        <source>With none checked, the widget shows every calendar.</source>
        <translation>Khi không chọn mục nào, tiện ích hiển thị mọi lịch.</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventInteraction</name>
    <message>
        <source>Copy Link</source>
        <translation>Sao chép liên kết</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Tham gia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaEventRow</name>
    <message>
        <source>Shows the event details</source>
        <translation>Hiển thị chi tiết sự kiện</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaGapRow</name>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Schedule a focus block</source>
        <translation>Lên lịch một khối tập trung</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaLargeLayout</name>
    <message>
        <source>Agenda</source>
        <translation>Lịch trình</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Chưa có lịch hẹn</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMediumLayout</name>
    <message>
        <source>Agenda</source>
        <translation>Lịch trình</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaMoreRow</name>
    <message>
        <source>Open in Day view</source>
        <translation>Mở trong chế độ xem ngày</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaPrimaryCard</name>
    <message>
        <source>Focus session</source>
        <translation>Phiên tập trung</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTodaySection</name>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
</context>
<context>
    <name>orvu::AgendaTomorrowSection</name>
    <message>
        <source>No events</source>
        <translation>Không có sự kiện</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Ngày mai</translation>
    </message>
</context>
<context>
    <name>orvu::AppIconOptionButton</name>
    <message>
        <source>Classic</source>
        <translation>Cổ điển</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Hiện đại</translation>
    </message>
</context>
<context>
    <name>orvu::AppNotifications</name>
    <message>
        <source>Orvu may not use your location, so it can&apos;t tell you when to leave for your events. You can allow location access for Orvu in your system&apos;s privacy settings.</source>
        <translation>Orvu không được dùng vị trí của bạn nên không thể báo cho bạn khi nào cần khởi hành đến sự kiện. Bạn có thể cho phép Orvu truy cập vị trí trong cài đặt quyền riêng tư của hệ thống.</translation>
    </message>
    <message>
        <source>Travel time is unavailable</source>
        <translation>Không có thời gian di chuyển</translation>
    </message>
</context>
<context>
    <name>orvu::AttendeeAvatarStack</name>
    <message numerus="yes">
        <source>%n guests</source>
        <translation>
            <numerusform>%n khách mời</numerusform>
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
        <translation>Microsoft chưa được thiết lập trong bản cài đặt này.</translation>
    </message>
    <message>
        <source>Zoom is not set up in this installation.</source>
        <translation>Zoom chưa được thiết lập trong bản cài đặt này.</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilityPopover</name>
    <message>
        <source>Add a guest to see availability.</source>
        <translation>Thêm khách mời để xem thời gian rảnh.</translation>
    </message>
    <message>
        <source>Availability</source>
        <translation>Thời gian rảnh</translation>
    </message>
    <message>
        <source>Availability can&apos;t be checked without a connected account.</source>
        <translation>Không thể kiểm tra thời gian rảnh khi chưa kết nối tài khoản.</translation>
    </message>
    <message>
        <source>Couldn&apos;t work out the day to check.</source>
        <translation>Không xác định được ngày cần kiểm tra.</translation>
    </message>
    <message>
        <source>Everyone required is free</source>
        <translation>Mọi người bắt buộc đều rảnh</translation>
    </message>
    <message>
        <source>Grey lanes mean this person&apos;s calendar isn&apos;t visible to you.</source>
        <translation>Dải màu xám nghĩa là bạn không xem được lịch của người này.</translation>
    </message>
    <message>
        <source>Loading availability…</source>
        <translation>Đang tải thời gian rảnh…</translation>
    </message>
    <message>
        <source>No time works for everyone in working hours today.</source>
        <translation>Hôm nay không có thời gian nào hợp với mọi người trong giờ làm việc.</translation>
    </message>
    <message>
        <source>Suggested times</source>
        <translation>Thời gian gợi ý</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Bạn</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>không bắt buộc</translation>
    </message>
    <message>
        <source>optional guests busy: </source>
        <translation>khách mời không bắt buộc đang bận: </translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>không rõ</translation>
    </message>
</context>
<context>
    <name>orvu::AvailabilitySheet</name>
    <message>
        <source>%1 hr</source>
        <translation>%1 giờ</translation>
    </message>
    <message>
        <source>%1 hr, %2 min</source>
        <translation>%1 giờ %2 phút</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 phút</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Couldn&apos;t polish — showing raw list</source>
        <translation>Không thể trau chuốt — hiển thị danh sách thô</translation>
    </message>
    <message>
        <source>Fetching...</source>
        <translation>Đang tải…</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Từ</translation>
    </message>
    <message>
        <source>Generate availability</source>
        <translation>Tạo thời gian rảnh</translation>
    </message>
    <message>
        <source>Generate free time slots to share</source>
        <translation>Tạo các khung giờ trống để chia sẻ</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Khung giờ</translation>
    </message>
    <message>
        <source>Minimum slot</source>
        <translation>Khung giờ tối thiểu</translation>
    </message>
    <message>
        <source>No Google account connected</source>
        <translation>Chưa kết nối tài khoản Google</translation>
    </message>
    <message>
        <source>No free slots found in the selected range.</source>
        <translation>Không tìm thấy khung giờ trống nào trong khoảng đã chọn.</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Trau chuốt</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Đã trau chuốt</translation>
    </message>
    <message>
        <source>Polishing…</source>
        <translation>Đang trau chuốt…</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Thô</translation>
    </message>
    <message>
        <source>Share Availability</source>
        <translation>Chia sẻ thời gian rảnh</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Đến</translation>
    </message>
    <message>
        <source>✓ Copied!</source>
        <translation>✓ Đã sao chép!</translation>
    </message>
</context>
<context>
    <name>orvu::BlockEventSheet</name>
    <message>
        <source>Block event on &quot;%1&quot;</source>
        <translation>Giữ chỗ sự kiện trên “%1”</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Include details</source>
        <translation>Bao gồm chi tiết</translation>
    </message>
    <message>
        <source>Show as busy</source>
        <translation>Hiển thị là bận</translation>
    </message>
    <message>
        <source>You can choose to show only &quot;Busy&quot; or include all event details for others to see.</source>
        <translation>Bạn có thể chọn chỉ hiển thị “Bận” hoặc đưa vào mọi chi tiết sự kiện để người khác xem.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarLabDrawingView</name>
    <message>
        <source>+%1 more</source>
        <translation>+%1 mục khác</translation>
    </message>
    <message>
        <source>all-day</source>
        <translation>cả ngày</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarSettingsListModel</name>
    <message>
        <source>Agenda</source>
        <translation>Lịch trình</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Lời nhắc</translation>
    </message>
    <message>
        <source>Allow alerts for %1</source>
        <translation>Cho phép lời nhắc cho %1</translation>
    </message>
    <message>
        <source>Allow event alerts from this calendar.</source>
        <translation>Cho phép lời nhắc sự kiện từ lịch này.</translation>
    </message>
    <message>
        <source>Show %1 in the agenda</source>
        <translation>Hiển thị %1 trong lịch trình</translation>
    </message>
    <message>
        <source>Show %1 in the tray</source>
        <translation>Hiển thị %1 trên khay hệ thống</translation>
    </message>
    <message>
        <source>Show events from this calendar in the sidebar agenda.</source>
        <translation>Hiển thị sự kiện từ lịch này trong lịch trình ở thanh bên.</translation>
    </message>
    <message>
        <source>Show events from this calendar in the tray.</source>
        <translation>Hiển thị sự kiện từ lịch này trên khay hệ thống.</translation>
    </message>
    <message>
        <source>Sync %1 in Orvu</source>
        <translation>Đồng bộ %1 trong Orvu</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Khay hệ thống</translation>
    </message>
    <message>
        <source>Turn on Sync in Orvu to change this setting.</source>
        <translation>Bật Đồng bộ trong Orvu để thay đổi cài đặt này.</translation>
    </message>
    <message>
        <source>Use in Orvu</source>
        <translation>Dùng trong Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarStatusOverlay</name>
    <message>
        <source>%1 changes wait for Google</source>
        <translation>%1 thay đổi đang chờ gửi đến Google</translation>
    </message>
    <message>
        <source>1 change waits for Google</source>
        <translation>1 thay đổi đang chờ gửi đến Google</translation>
    </message>
    <message>
        <source>Loading history...</source>
        <translation>Đang tải lịch sử…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ngoại tuyến</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Đồng bộ thất bại</translation>
    </message>
    <message>
        <source>Tap to dismiss</source>
        <translation>Chạm để đóng</translation>
    </message>
    <message>
        <source>Your changes are kept on this computer and go to Google when it can be reached.</source>
        <translation>Các thay đổi của bạn được giữ trên máy tính này và sẽ gửi đến Google khi kết nối được.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsModel</name>
    <message>
        <source>Couldn’t read settings from Google. The account may need to grant Orvu permission again.</source>
        <translation>Không đọc được cài đặt từ Google. Tài khoản có thể cần cấp quyền lại cho Orvu.</translation>
    </message>
    <message>
        <source>Google Calendar is set to %1; this computer is on %2. Orvu follows this computer.</source>
        <translation>Google Calendar đang đặt là %1; máy tính này đang ở %2. Orvu theo máy tính này.</translation>
    </message>
    <message>
        <source>Your calendars could not be read just now. Orvu will try again.</source>
        <translation>Hiện không đọc được các lịch của bạn. Orvu sẽ thử lại.</translation>
    </message>
</context>
<context>
    <name>orvu::CalendarsSettingsTab</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n phút</numerusform>
        </translation>
    </message>
    <message>
        <source>12-hour (AM/PM)</source>
        <translation>12 giờ (SA/CH)</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 giờ</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 ngày</translation>
    </message>
    <message>
        <source>5 days (Mon–Fri)</source>
        <translation>5 ngày (T2–T6)</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 ngày</translation>
    </message>
    <message>
        <source>Add Google Meet to new events</source>
        <translation>Thêm Google Meet vào sự kiện mới</translation>
    </message>
    <message>
        <source>Calendar Defaults</source>
        <translation>Mặc định của lịch</translation>
    </message>
    <message>
        <source>Calendar View</source>
        <translation>Chế độ xem lịch</translation>
    </message>
    <message>
        <source>Calendars</source>
        <translation>Lịch</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Đồng hồ</translation>
    </message>
    <message>
        <source>Default event duration</source>
        <translation>Thời lượng sự kiện mặc định</translation>
    </message>
    <message>
        <source>Dim past events</source>
        <translation>Làm mờ sự kiện đã qua</translation>
    </message>
    <message>
        <source>Events you declined stay in the grid, dimmed and struck through.</source>
        <translation>Các sự kiện bạn đã từ chối vẫn ở trên lưới, được làm mờ và gạch ngang.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Bộ lọc</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Lọc:</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Hours shown at a time</source>
        <translation>Số giờ hiển thị cùng lúc</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Nhập</translation>
    </message>
    <message>
        <source>Import settings from Google</source>
        <translation>Nhập cài đặt từ Google</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Đang nhập</translation>
    </message>
    <message>
        <source>Invitations &amp; Declined</source>
        <translation>Lời mời và đã từ chối</translation>
    </message>
    <message>
        <source>Keep timeline position when navigating</source>
        <translation>Giữ vị trí dòng thời gian khi di chuyển</translation>
    </message>
    <message>
        <source>Manual zoom</source>
        <translation>Thu phóng thủ công</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Thứ Hai</translation>
    </message>
    <message>
        <source>New events created in</source>
        <translation>Sự kiện mới tạo trong</translation>
    </message>
    <message>
        <source>No calendars synced yet</source>
        <translation>Chưa đồng bộ lịch nào</translation>
    </message>
    <message>
        <source>No editable calendars</source>
        <translation>Không có lịch nào sửa được</translation>
    </message>
    <message>
        <source>Pinching the calendar switches back to manual zoom.</source>
        <translation>Chụm ngón tay trên lịch sẽ chuyển về thu phóng thủ công.</translation>
    </message>
    <message>
        <source>Set calendar defaults, tune the calendar view, and choose where each calendar is used.</source>
        <translation>Đặt mặc định cho lịch, tinh chỉnh chế độ xem lịch và chọn nơi dùng từng lịch.</translation>
    </message>
    <message>
        <source>Show declined events</source>
        <translation>Hiển thị sự kiện đã từ chối</translation>
    </message>
    <message>
        <source>Show invitations awaiting a reply</source>
        <translation>Hiển thị lời mời đang chờ trả lời</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Hiển thị số tuần</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Chủ Nhật</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message>
        <source>Time Zones</source>
        <translation>Múi giờ</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Dòng thời gian</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>Tuần bắt đầu vào</translation>
    </message>
    <message>
        <source>Week view days</source>
        <translation>Số ngày trong chế độ xem tuần</translation>
    </message>
</context>
<context>
    <name>orvu::ContactSourceBadge</name>
    <message>
        <source>Contacts on this computer</source>
        <translation>Danh bạ trên máy tính này</translation>
    </message>
    <message>
        <source>Google Contacts</source>
        <translation>Danh bạ Google</translation>
    </message>
</context>
<context>
    <name>orvu::CustomTimedAlertDialog</name>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Số lượng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Chọn bất kỳ thời điểm nào trong vòng bốn tuần trước sự kiện.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Lời nhắc tùy chỉnh</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Đơn vị</translation>
    </message>
</context>
<context>
    <name>orvu::DataAndSyncSections</name>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Discard the sync cursors and fetch every calendar from Google again. Your local events stay in place.</source>
        <translation>Bỏ các con trỏ đồng bộ và tải lại mọi lịch từ Google. Các sự kiện cục bộ của bạn vẫn được giữ nguyên.</translation>
    </message>
    <message numerus="yes">
        <source>Every %n minutes</source>
        <translation>
            <numerusform>Mỗi %n phút</numerusform>
        </translation>
    </message>
    <message>
        <source>Fetch the latest calendar and event changes.</source>
        <translation>Tải các thay đổi mới nhất của lịch và sự kiện.</translation>
    </message>
    <message>
        <source>Force Resync All Calendars</source>
        <translation>Buộc đồng bộ lại tất cả lịch</translation>
    </message>
    <message>
        <source>Last action completed</source>
        <translation>Thao tác cuối đã hoàn tất</translation>
    </message>
    <message>
        <source>Last successful sync</source>
        <translation>Lần đồng bộ thành công gần nhất</translation>
    </message>
    <message>
        <source>Live updates with a 30-minute fallback</source>
        <translation>Cập nhật trực tiếp, dự phòng mỗi 30 phút</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Bảo trì</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Chưa đồng bộ</translation>
    </message>
    <message>
        <source>Only the local copy of your events will be removed. Nothing will be deleted from Google Calendar. Your accounts, preferences, and declined invitations will remain. Orvu will then run a full sync and reschedule upcoming alerts.</source>
        <translation>Chỉ bản sao cục bộ của các sự kiện bị gỡ. Không có gì bị xóa khỏi Google Calendar. Tài khoản, tùy chọn và các lời mời đã từ chối của bạn vẫn được giữ. Sau đó Orvu sẽ đồng bộ đầy đủ và lên lịch lại các lời nhắc sắp tới.</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Mở…</translation>
    </message>
    <message>
        <source>Orvu will refresh the recent and upcoming events for calendars active in Orvu.</source>
        <translation>Orvu sẽ làm mới các sự kiện gần đây và sắp tới của những lịch đang dùng trong Orvu.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>Rebuild Cache</source>
        <translation>Dựng lại bộ nhớ đệm</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache</source>
        <translation>Dựng lại bộ nhớ đệm lịch cục bộ</translation>
    </message>
    <message>
        <source>Rebuild Local Calendar Cache?</source>
        <translation>Dựng lại bộ nhớ đệm lịch cục bộ?</translation>
    </message>
    <message>
        <source>Rebuilding Cache…</source>
        <translation>Đang dựng lại bộ nhớ đệm…</translation>
    </message>
    <message>
        <source>Rebuilding…</source>
        <translation>Đang dựng lại…</translation>
    </message>
    <message>
        <source>Rebuild…</source>
        <translation>Dựng lại…</translation>
    </message>
    <message>
        <source>Refresh recent and upcoming events for calendars active in Orvu.</source>
        <translation>Làm mới các sự kiện gần đây và sắp tới của những lịch đang dùng trong Orvu.</translation>
    </message>
    <message>
        <source>Reload Event History</source>
        <translation>Tải lại lịch sử sự kiện</translation>
    </message>
    <message>
        <source>Reload Event History?</source>
        <translation>Tải lại lịch sử sự kiện?</translation>
    </message>
    <message>
        <source>Reload History</source>
        <translation>Tải lại lịch sử</translation>
    </message>
    <message>
        <source>Reloading History…</source>
        <translation>Đang tải lại lịch sử…</translation>
    </message>
    <message>
        <source>Reloading…</source>
        <translation>Đang tải lại…</translation>
    </message>
    <message>
        <source>Reload…</source>
        <translation>Tải lại…</translation>
    </message>
    <message>
        <source>Replace the local event copy and then perform a full sync.</source>
        <translation>Thay bản sao sự kiện cục bộ rồi đồng bộ đầy đủ.</translation>
    </message>
    <message>
        <source>Resyncing All Calendars…</source>
        <translation>Đang đồng bộ lại tất cả lịch…</translation>
    </message>
    <message>
        <source>Resyncing…</source>
        <translation>Đang đồng bộ lại…</translation>
    </message>
    <message>
        <source>Resync…</source>
        <translation>Đồng bộ lại…</translation>
    </message>
    <message>
        <source>See what the sync knows about each calendar, and copy a report for support.</source>
        <translation>Xem những gì quá trình đồng bộ biết về từng lịch và sao chép báo cáo để gửi bộ phận hỗ trợ.</translation>
    </message>
    <message>
        <source>Settings Sync</source>
        <translation>Đồng bộ cài đặt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Đồng bộ</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Chẩn đoán đồng bộ</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Đồng bộ ngay</translation>
    </message>
    <message>
        <source>Sync interval</source>
        <translation>Khoảng thời gian đồng bộ</translation>
    </message>
    <message>
        <source>Sync needs attention</source>
        <translation>Đồng bộ cần bạn xử lý</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Đang đồng bộ…</translation>
    </message>
    <message>
        <source>Update mode</source>
        <translation>Chế độ cập nhật</translation>
    </message>
    <message>
        <source>Working…</source>
        <translation>Đang xử lý…</translation>
    </message>
</context>
<context>
    <name>orvu::DataMaintenanceController</name>
    <message>
        <source>Another data operation is already in progress.</source>
        <translation>Một thao tác dữ liệu khác đang diễn ra.</translation>
    </message>
    <message>
        <source>Calendar data is still getting ready.</source>
        <translation>Dữ liệu lịch vẫn đang được chuẩn bị.</translation>
    </message>
    <message>
        <source>Connect a calendar account to use data operations.</source>
        <translation>Kết nối tài khoản lịch để dùng các thao tác dữ liệu.</translation>
    </message>
    <message>
        <source>Connect to the internet and try again.</source>
        <translation>Hãy kết nối Internet rồi thử lại.</translation>
    </message>
    <message>
        <source>Data operations are not available in demo mode.</source>
        <translation>Không dùng được thao tác dữ liệu trong chế độ demo.</translation>
    </message>
    <message>
        <source>Finish onboarding before using data operations.</source>
        <translation>Hãy hoàn tất phần thiết lập ban đầu trước khi dùng các thao tác dữ liệu.</translation>
    </message>
    <message>
        <source>The data operation did not finish.</source>
        <translation>Thao tác dữ liệu chưa hoàn tất.</translation>
    </message>
</context>
<context>
    <name>orvu::DateStepControls</name>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
</context>
<context>
    <name>orvu::DayView</name>
    <message>
        <source>W%1</source>
        <translation>Tuần %1</translation>
    </message>
</context>
<context>
    <name>orvu::DeveloperMenuController</name>
    <message>
        <source>Diagnostics disabled</source>
        <translation>Đã tắt chẩn đoán</translation>
    </message>
    <message>
        <source>Diagnostics test crash starting</source>
        <translation>Bắt đầu sự cố thử để chẩn đoán</translation>
    </message>
    <message>
        <source>Diagnostics test hang completed; check %1</source>
        <translation>Đã xong treo thử để chẩn đoán; hãy kiểm tra %1</translation>
    </message>
    <message>
        <source>Diagnostics test hang starting</source>
        <translation>Bắt đầu treo thử để chẩn đoán</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAlertsSection</name>
    <message>
        <source>Add alert</source>
        <translation>Thêm lời nhắc</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Lời nhắc</translation>
    </message>
    <message>
        <source>Custom alerts replace the calendar default with the current default alerts plus your additions.</source>
        <translation>Lời nhắc tùy chỉnh thay thế mặc định của lịch bằng các lời nhắc mặc định hiện tại cộng với những lời nhắc bạn thêm.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Tùy chỉnh…</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Gỡ lời nhắc</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Dùng mặc định của lịch</translation>
    </message>
</context>
<context>
    <name>orvu::EditorAutoDeclineSection</name>
    <message>
        <source>Automatically decline meetings</source>
        <translation>Tự động từ chối cuộc họp</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Từ chối</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Tin nhắn từ chối</translation>
    </message>
    <message>
        <source>Do Not Disturb in Google Chat</source>
        <translation>Không làm phiền trong Google Chat</translation>
    </message>
    <message>
        <source>New and existing meetings</source>
        <translation>Cuộc họp mới và hiện có</translation>
    </message>
    <message>
        <source>Only new meetings</source>
        <translation>Chỉ cuộc họp mới</translation>
    </message>
</context>
<context>
    <name>orvu::EditorCustomAlert</name>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Số lượng</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Chọn bất kỳ thời điểm nào trong vòng bốn tuần trước sự kiện.</translation>
    </message>
    <message>
        <source>Custom alert</source>
        <translation>Lời nhắc tùy chỉnh</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Đơn vị</translation>
    </message>
</context>
<context>
    <name>orvu::EditorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>Thêm mô tả</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Sửa mô tả</translation>
    </message>
</context>
<context>
    <name>orvu::EditorGuestPermissionsSection</name>
    <message>
        <source>Edit guest permissions</source>
        <translation>Sửa quyền của khách mời</translation>
    </message>
    <message>
        <source>Guest permissions</source>
        <translation>Quyền của khách mời</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Mời người khác</translation>
    </message>
    <message>
        <source>Invite others · See guest list</source>
        <translation>Mời người khác · Xem danh sách khách mời</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Sửa đổi sự kiện</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Xem danh sách khách mời</translation>
    </message>
</context>
<context>
    <name>orvu::EditorLocationSection</name>
    <message>
        <source>Add location</source>
        <translation>Thêm địa điểm</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Địa điểm</translation>
    </message>
</context>
<context>
    <name>orvu::EditorPeopleSection</name>
    <message>
        <source>Add people or a room</source>
        <translation>Thêm người hoặc phòng</translation>
    </message>
    <message>
        <source>Find a time</source>
        <translation>Tìm thời gian</translation>
    </message>
    <message>
        <source>Mark as optional</source>
        <translation>Đánh dấu là không bắt buộc</translation>
    </message>
    <message>
        <source>Optional attendee</source>
        <translation>Người tham dự không bắt buộc</translation>
    </message>
    <message>
        <source>Participants &amp; Rooms</source>
        <translation>Người tham dự và phòng</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Người</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Phòng</translation>
    </message>
</context>
<context>
    <name>orvu::EditorRepeatSection</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n lần</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>Sau…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>Quy tắc tùy chỉnh từ Google được giữ nguyên</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Tùy chỉnh…</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Ngày kết thúc</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Kết thúc</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Hằng ngày</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Hằng tháng</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Hằng tuần</translation>
    </message>
    <message>
        <source>Every Year</source>
        <translation>Hằng năm</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Không bao giờ</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Số lần</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>Vào ngày</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Lặp lại</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Lặp lại vào</translation>
    </message>
</context>
<context>
    <name>orvu::EditorStatusSection</name>
    <message>
        <source>Busy</source>
        <translation>Bận</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Chế độ hiển thị mặc định</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Rảnh</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Riêng tư</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Công khai</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Chế độ hiển thị</translation>
    </message>
</context>
<context>
    <name>orvu::EditorVideoSection</name>
    <message>
        <source>Add video conferencing</source>
        <translation>Thêm hội nghị truyền hình</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Kết nối Microsoft (cơ quan/trường học)</translation>
    </message>
    <message>
        <source>Connect Work/School Microsoft for %1 to auto-create and sync Teams meetings.</source>
        <translation>Kết nối tài khoản Microsoft cơ quan/trường học cho %1 để tự động tạo và đồng bộ cuộc họp Teams.</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Kết nối Zoom</translation>
    </message>
    <message>
        <source>Connect Zoom for %1 to auto-create and sync Zoom meetings.</source>
        <translation>Kết nối Zoom cho %1 để tự động tạo và đồng bộ cuộc họp Zoom.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Đang kết nối…</translation>
    </message>
    <message>
        <source>Meeting link</source>
        <translation>Liên kết cuộc họp</translation>
    </message>
</context>
<context>
    <name>orvu::EditorWorkingLocationSection</name>
    <message>
        <source>Choose a location</source>
        <translation>Chọn địa điểm</translation>
    </message>
    <message>
        <source>Location name</source>
        <translation>Tên địa điểm</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Tên văn phòng (không bắt buộc)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
</context>
<context>
    <name>orvu::EventConfirmationDialogs</name>
    <message>
        <source>All events</source>
        <translation>Tất cả sự kiện</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Don&apos;t notify</source>
        <translation>Không thông báo</translation>
    </message>
    <message>
        <source>Notify attendees about the time change?</source>
        <translation>Thông báo cho người tham dự về việc đổi giờ?</translation>
    </message>
    <message>
        <source>Notify attendees about this change?</source>
        <translation>Thông báo cho người tham dự về thay đổi này?</translation>
    </message>
    <message>
        <source>Notify attendees about this deletion?</source>
        <translation>Thông báo cho người tham dự về việc xóa này?</translation>
    </message>
    <message>
        <source>Send + message…</source>
        <translation>Gửi + tin nhắn…</translation>
    </message>
    <message>
        <source>Send notifications</source>
        <translation>Gửi thông báo</translation>
    </message>
    <message>
        <source>This and future events</source>
        <translation>Sự kiện này và các sự kiện sau</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Chỉ sự kiện này</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Đây là sự kiện định kỳ</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionContentView</name>
    <message>
        <source>Event description</source>
        <translation>Mô tả sự kiện</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Thu gọn</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Xem thêm</translation>
    </message>
</context>
<context>
    <name>orvu::EventDescriptionTLDRSection</name>
    <message>
        <source>Summarizing event description</source>
        <translation>Đang tóm tắt mô tả sự kiện</translation>
    </message>
    <message>
        <source>TL;DR</source>
        <translation>Tóm tắt</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailConferenceSection</name>
    <message>
        <source>Code</source>
        <translation>Mã</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>Tham gia cuộc gọi %1</translation>
    </message>
    <message>
        <source>Meeting ID</source>
        <translation>ID cuộc họp</translation>
    </message>
    <message>
        <source>Passcode</source>
        <translation>Mật mã</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Không khả dụng</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailContentColumn</name>
    <message>
        <source>Also on %1</source>
        <translation>Cũng có trên %1</translation>
    </message>
    <message>
        <source>Blocked on %1</source>
        <translation>Đã giữ chỗ trên %1</translation>
    </message>
    <message>
        <source>Created by %1</source>
        <translation>Do %1 tạo</translation>
    </message>
    <message>
        <source>Declines existing and new conflicts</source>
        <translation>Từ chối xung đột hiện có và mới</translation>
    </message>
    <message>
        <source>Declines new conflicts</source>
        <translation>Từ chối xung đột mới</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Không làm phiền</translation>
    </message>
    <message>
        <source>Doesn’t decline conflicts</source>
        <translation>Không từ chối xung đột</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Thời gian tập trung</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Từ Gmail</translation>
    </message>
    <message>
        <source>Open in Gmail</source>
        <translation>Mở trong Gmail</translation>
    </message>
    <message>
        <source>Open source</source>
        <translation>Mở nguồn</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Vắng mặt</translation>
    </message>
    <message>
        <source>Recurring event</source>
        <translation>Sự kiện định kỳ</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Địa điểm làm việc</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailFooter</name>
    <message>
        <source>Copy link</source>
        <translation>Sao chép liên kết</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Nhân bản</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Thêm</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailGuestsSection</name>
    <message>
        <source>+%1 more</source>
        <translation>+%1 mục khác</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Thu gọn</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Thu gọn</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailPopover</name>
    <message>
        <source>All events in the series</source>
        <translation>Tất cả sự kiện trong chuỗi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Respond to recurring event</source>
        <translation>Trả lời sự kiện định kỳ</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Chỉ sự kiện này</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponsePill</name>
    <message>
        <source>Respond %1 to event invitation</source>
        <translation>Trả lời “%1” cho lời mời sự kiện</translation>
    </message>
</context>
<context>
    <name>orvu::EventDetailResponseRow</name>
    <message>
        <source>Going?</source>
        <translation>Tham gia?</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSheet</name>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Add a date</source>
        <translation>Thêm ngày</translation>
    </message>
    <message>
        <source>Add time</source>
        <translation>Thêm giờ</translation>
    </message>
    <message>
        <source>All Day</source>
        <translation>Cả ngày</translation>
    </message>
    <message>
        <source>All events in the series</source>
        <translation>Tất cả sự kiện trong chuỗi</translation>
    </message>
    <message>
        <source>Apply your changes to just this occurrence, or to every event in the series? The series keeps its calendar day; only the edited clock time and duration carry over.</source>
        <translation>Áp dụng thay đổi chỉ cho lần này hay cho mọi sự kiện trong chuỗi? Chuỗi giữ nguyên ngày trên lịch; chỉ giờ và thời lượng đã sửa được áp dụng theo.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Sinh nhật</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Bận</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Lịch</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Connect Google Calendar</source>
        <translation>Kết nối Google Calendar</translation>
    </message>
    <message>
        <source>Connect a Google account to add events</source>
        <translation>Kết nối tài khoản Google để thêm sự kiện</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>Không thể cập nhật chuỗi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>Default visibility</source>
        <translation>Chế độ hiển thị mặc định</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Sửa sự kiện</translation>
    </message>
    <message>
        <source>Edit calendar and event options</source>
        <translation>Sửa tùy chọn lịch và sự kiện</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Sửa ngày và giờ</translation>
    </message>
    <message>
        <source>End time zone</source>
        <translation>Múi giờ kết thúc</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Kết thúc</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <source>Focus Time</source>
        <translation>Thời gian tập trung</translation>
    </message>
    <message>
        <source>From Gmail</source>
        <translation>Từ Gmail</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks chỉ lưu ngày. Hãy đặt giờ cho việc cần làm trong Orvu từ thẻ của nó trên lưới.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Danh sách</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Tùy chọn khác</translation>
    </message>
    <message>
        <source>New Event</source>
        <translation>Sự kiện mới</translation>
    </message>
    <message>
        <source>No task lists yet</source>
        <translation>Chưa có danh sách việc cần làm</translation>
    </message>
    <message>
        <source>Out of Office</source>
        <translation>Vắng mặt</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Riêng tư</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Công khai</translation>
    </message>
    <message>
        <source>Repeat and Ends changes belong to the whole series. Choose All events in the series, or cancel and undo the recurrence change.</source>
        <translation>Các thay đổi về Lặp lại và Kết thúc áp dụng cho cả chuỗi. Hãy chọn Tất cả sự kiện trong chuỗi, hoặc hủy và hoàn tác thay đổi lặp lại.</translation>
    </message>
    <message>
        <source>Requires a Google Workspace account</source>
        <translation>Cần tài khoản Google Workspace</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
    <message>
        <source>Start time zone</source>
        <translation>Múi giờ bắt đầu</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Việc cần làm</translation>
    </message>
    <message>
        <source>This event only</source>
        <translation>Chỉ sự kiện này</translation>
    </message>
    <message>
        <source>This is a recurring event</source>
        <translation>Đây là sự kiện định kỳ</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Múi giờ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Chế độ hiển thị</translation>
    </message>
    <message>
        <source>Working Location</source>
        <translation>Địa điểm làm việc</translation>
    </message>
    <message>
        <source>Working location</source>
        <translation>Địa điểm làm việc</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputChips</name>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Hoàn tác %1</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputField</name>
    <message>
        <source>Add title</source>
        <translation>Thêm tiêu đề</translation>
    </message>
    <message>
        <source>Add title or describe event</source>
        <translation>Thêm tiêu đề hoặc mô tả sự kiện</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
</context>
<context>
    <name>orvu::EventEditorSmartInputHint</name>
    <message>
        <source>Filled %1</source>
        <translation>Đã điền %1</translation>
    </message>
    <message>
        <source>Filled event details from description. Undo available.</source>
        <translation>Đã điền chi tiết sự kiện từ mô tả. Có thể hoàn tác.</translation>
    </message>
    <message>
        <source>Filling %1…</source>
        <translation>Đang điền %1…</translation>
    </message>
    <message>
        <source>Press Return to fill details</source>
        <translation>Nhấn Return để điền chi tiết</translation>
    </message>
    <message>
        <source>Press Return to fill event details from the title</source>
        <translation>Nhấn Return để điền chi tiết sự kiện từ tiêu đề</translation>
    </message>
    <message>
        <source>Restores the values from before the description was applied</source>
        <translation>Khôi phục các giá trị trước khi áp dụng mô tả</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>lịch</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>ngày và giờ</translation>
    </message>
    <message>
        <source>guests</source>
        <translation>khách mời</translation>
    </message>
    <message>
        <source>location</source>
        <translation>địa điểm</translation>
    </message>
    <message>
        <source>title</source>
        <translation>tiêu đề</translation>
    </message>
    <message>
        <source>video call</source>
        <translation>cuộc gọi video</translation>
    </message>
</context>
<context>
    <name>orvu::EventLocationMapPreview</name>
    <message>
        <source>Open %1 on the map</source>
        <translation>Mở %1 trên bản đồ</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneField</name>
    <message>
        <source>Time zone</source>
        <translation>Múi giờ</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZoneListModel</name>
    <message>
        <source>All time zones</source>
        <translation>Tất cả múi giờ</translation>
    </message>
    <message>
        <source>No matching time zones</source>
        <translation>Không có múi giờ phù hợp</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Gợi ý</translation>
    </message>
</context>
<context>
    <name>orvu::EventTimeZonePicker</name>
    <message>
        <source>Clear search</source>
        <translation>Xóa tìm kiếm</translation>
    </message>
    <message>
        <source>Search city or time zone</source>
        <translation>Tìm thành phố hoặc múi giờ</translation>
    </message>
    <message>
        <source>Use separate end time zone…</source>
        <translation>Dùng múi giờ kết thúc riêng…</translation>
    </message>
</context>
<context>
    <name>orvu::FocusDragHint</name>
    <message>
        <source>Drag across days to plan Focus</source>
        <translation>Kéo qua các ngày để lên kế hoạch Tập trung</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanForm</name>
    <message>
        <source>Calendar</source>
        <translation>Lịch</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Trò chuyện: Không làm phiền</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Từ chối</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>New Focus blocks</source>
        <translation>Khối tập trung mới</translation>
    </message>
    <message>
        <source>No free time in this range</source>
        <translation>Không có thời gian rảnh trong khoảng này</translation>
    </message>
    <message>
        <source>Start Pomodoro automatically</source>
        <translation>Tự động bắt đầu Pomodoro</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
</context>
<context>
    <name>orvu::FocusPlanHost</name>
    <message>
        <source>Stop planning Focus time</source>
        <translation>Dừng lên kế hoạch thời gian Tập trung</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportContent</name>
    <message>
        <source>By calendar</source>
        <translation>Theo lịch</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportModel</name>
    <message>
        <source>%1 of break</source>
        <translation>%1 giải lao</translation>
    </message>
    <message>
        <source>%1 of focus</source>
        <translation>%1 tập trung</translation>
    </message>
    <message>
        <source>%1% above your 7-day average</source>
        <translation>%1% cao hơn mức trung bình 7 ngày</translation>
    </message>
    <message>
        <source>%1% below your 7-day average</source>
        <translation>%1% thấp hơn mức trung bình 7 ngày</translation>
    </message>
    <message>
        <source>Breaks</source>
        <translation>Giải lao</translation>
    </message>
    <message>
        <source>Came back %1×</source>
        <translation>Quay lại %1 lần</translation>
    </message>
    <message>
        <source>Daily average</source>
        <translation>Trung bình mỗi ngày</translation>
    </message>
    <message>
        <source>Interruptions</source>
        <translation>Gián đoạn</translation>
    </message>
    <message>
        <source>No 7-day average yet</source>
        <translation>Chưa có mức trung bình 7 ngày</translation>
    </message>
    <message>
        <source>No calendar</source>
        <translation>Không có lịch</translation>
    </message>
    <message>
        <source>Same as your 7-day average</source>
        <translation>Bằng mức trung bình 7 ngày của bạn</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Phiên</translation>
    </message>
    <message>
        <source>Sessions from this computer.</source>
        <translation>Các phiên từ máy tính này.</translation>
    </message>
    <message>
        <source>Sessions from your devices.</source>
        <translation>Các phiên từ các thiết bị của bạn.</translation>
    </message>
    <message>
        <source>Tasks done</source>
        <translation>Việc đã xong</translation>
    </message>
    <message>
        <source>Total focus</source>
        <translation>Tổng thời gian tập trung</translation>
    </message>
</context>
<context>
    <name>orvu::FocusReportView</name>
    <message>
        <source>Day</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tiếp</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Trước</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Khoảng</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tuần</translation>
    </message>
</context>
<context>
    <name>orvu::FocusSettingsTab</name>
    <message>
        <source>%1 min</source>
        <translation>%1 phút</translation>
    </message>
    <message>
        <source>A hook is not yours or is writable by others</source>
        <translation>Có hook không thuộc về bạn hoặc người khác có thể ghi vào</translation>
    </message>
    <message>
        <source>Blocked categories</source>
        <translation>Danh mục bị chặn</translation>
    </message>
    <message>
        <source>Choose how long a Focus session and its break last.</source>
        <translation>Chọn thời lượng của một phiên Tập trung và thời gian giải lao.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Xóa lịch sử</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Xóa lịch sử…</translation>
    </message>
    <message>
        <source>Clear focus history</source>
        <translation>Xóa lịch sử tập trung</translation>
    </message>
    <message>
        <source>Clear your Focus history?</source>
        <translation>Xóa lịch sử Tập trung của bạn?</translation>
    </message>
    <message numerus="yes">
        <source>Cleared %n sessions.</source>
        <translation>
            <numerusform>Đã xóa %n phiên.</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t Clear Focus History</source>
        <translation>Không thể xóa lịch sử Tập trung</translation>
    </message>
    <message>
        <source>Couldn’t Open the Hooks Folder</source>
        <translation>Không thể mở thư mục hook</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Mục tiêu hằng ngày</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Hiển thị</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Focus Sync</source>
        <translation>Đồng bộ Tập trung</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>Hooks found</source>
        <translation>Đã tìm thấy hook</translation>
    </message>
    <message>
        <source>Hooks missing</source>
        <translation>Thiếu hook</translation>
    </message>
    <message>
        <source>How to make the two hooks</source>
        <translation>Cách tạo hai hook</translation>
    </message>
    <message>
        <source>Instead of “~15 min”.</source>
        <translation>Thay vì “~15 phút”.</translation>
    </message>
    <message>
        <source>Keeps your Focus sessions alike on your computers through a folder your sync program shares between them.</source>
        <translation>Giữ các phiên Tập trung giống nhau trên các máy tính của bạn qua một thư mục mà chương trình đồng bộ chia sẻ giữa chúng.</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Rời</translation>
    </message>
    <message>
        <source>Leave…</source>
        <translation>Rời…</translation>
    </message>
    <message>
        <source>Minutes of focus and break. You can change it while the timer is not running.</source>
        <translation>Số phút tập trung và giải lao. Bạn có thể thay đổi khi bộ hẹn giờ không chạy.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>On, through “%1”</source>
        <translation>Bật, qua “%1”</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Mở thư mục hook</translation>
    </message>
    <message>
        <source>Orvu couldn’t make the folder for its hooks.</source>
        <translation>Orvu không thể tạo thư mục cho các hook.</translation>
    </message>
    <message>
        <source>Pausing Orvu completes the Raycast session; resuming starts a new one.</source>
        <translation>Tạm dừng Orvu sẽ kết thúc phiên Raycast; tiếp tục sẽ bắt đầu một phiên mới.</translation>
    </message>
    <message>
        <source>Raycast</source>
        <translation>Raycast</translation>
    </message>
    <message>
        <source>Raycast categories to block, separated by commas. Leave empty to use your Raycast Focus settings.</source>
        <translation>Các danh mục Raycast cần chặn, phân cách bằng dấu phẩy. Để trống để dùng cài đặt Focus của Raycast.</translation>
    </message>
    <message>
        <source>Removes the Focus sessions from the Focus Report and the widgets on all your devices.</source>
        <translation>Gỡ các phiên Tập trung khỏi Báo cáo Tập trung và các tiện ích trên mọi thiết bị của bạn.</translation>
    </message>
    <message>
        <source>Rhythm</source>
        <translation>Nhịp</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Phiên</translation>
    </message>
    <message>
        <source>Set Up…</source>
        <translation>Thiết lập…</translation>
    </message>
    <message>
        <source>Show exact time</source>
        <translation>Hiển thị giờ chính xác</translation>
    </message>
    <message>
        <source>Start Raycast Focus with Orvu Focus</source>
        <translation>Bắt đầu Focus của Raycast cùng Tập trung của Orvu</translation>
    </message>
    <message>
        <source>Stop syncing Focus sessions?</source>
        <translation>Dừng đồng bộ các phiên Tập trung?</translation>
    </message>
    <message>
        <source>Sync between computers</source>
        <translation>Đồng bộ giữa các máy tính</translation>
    </message>
    <message>
        <source>Sync unavailable</source>
        <translation>Không thể đồng bộ</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Đã đồng bộ</translation>
    </message>
    <message>
        <source>System Focus</source>
        <translation>Tập trung hệ thống</translation>
    </message>
    <message>
        <source>The Focus time you aim for each day. The Focus widget shows your progress.</source>
        <translation>Thời gian Tập trung bạn đặt mục tiêu mỗi ngày. Tiện ích Tập trung hiển thị tiến độ của bạn.</translation>
    </message>
    <message>
        <source>The sync in “%1” was started again on another computer. Leave, then join with its new setup code.</source>
        <translation>Đồng bộ trong “%1” đã được bắt đầu lại trên một máy tính khác. Hãy rời đi, rồi tham gia bằng mã thiết lập mới.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Không thể hoàn tác thao tác này.</translation>
    </message>
    <message>
        <source>This computer forgets the folder’s key. The folder and your other computers keep their sessions; you can join again with the setup code.</source>
        <translation>Máy tính này sẽ quên khóa của thư mục. Thư mục và các máy tính khác của bạn vẫn giữ các phiên; bạn có thể tham gia lại bằng mã thiết lập.</translation>
    </message>
    <message>
        <source>This computer has no key for “%1”. Leave, then join with the setup code.</source>
        <translation>Máy tính này không có khóa cho “%1”. Hãy rời đi, rồi tham gia bằng mã thiết lập.</translation>
    </message>
    <message>
        <source>Through “%1”</source>
        <translation>Đến hết “%1”</translation>
    </message>
    <message>
        <source>Turn on a Focus mode during Focus sessions</source>
        <translation>Bật một chế độ Tập trung trong các phiên Tập trung</translation>
    </message>
    <message>
        <source>Waiting for “%1” to arrive from your sync program</source>
        <translation>Đang chờ “%1” được chương trình đồng bộ chuyển đến</translation>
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
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Chọn thư mục…</translation>
    </message>
    <message>
        <source>Choose a folder your sync program keeps alike on all your computers. Orvu keeps its Focus sessions there, encrypted with a key only your computers know.</source>
        <translation>Chọn một thư mục mà chương trình đồng bộ của bạn giữ giống nhau trên mọi máy tính. Orvu lưu các phiên Tập trung ở đó, được mã hóa bằng khóa chỉ các máy tính của bạn biết.</translation>
    </message>
    <message>
        <source>Choose the Synced Folder</source>
        <translation>Chọn thư mục đồng bộ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Thư mục: %1</translation>
    </message>
    <message>
        <source>Join the Focus sync of another computer</source>
        <translation>Tham gia đồng bộ Tập trung của máy tính khác</translation>
    </message>
    <message>
        <source>No folder chosen</source>
        <translation>Chưa chọn thư mục</translation>
    </message>
    <message>
        <source>Orvu couldn’t keep the key in the keyring. Unlock the keyring and try again.</source>
        <translation>Orvu không thể giữ khóa trong chùm khóa. Hãy mở khóa chùm khóa rồi thử lại.</translation>
    </message>
    <message>
        <source>Orvu couldn’t set up Focus sync in this folder. Check that the folder can be written and that the keyring is unlocked, then try again.</source>
        <translation>Orvu không thể thiết lập đồng bộ Tập trung trong thư mục này. Hãy kiểm tra xem thư mục có ghi được không và chùm khóa đã được mở khóa chưa, rồi thử lại.</translation>
    </message>
    <message>
        <source>Set Up Focus Sync</source>
        <translation>Thiết lập đồng bộ Tập trung</translation>
    </message>
    <message>
        <source>Setup code</source>
        <translation>Mã thiết lập</translation>
    </message>
    <message>
        <source>Start a new Focus sync in this folder</source>
        <translation>Bắt đầu đồng bộ Tập trung mới trong thư mục này</translation>
    </message>
    <message>
        <source>Start over in this folder</source>
        <translation>Bắt đầu lại trong thư mục này</translation>
    </message>
    <message>
        <source>Sync Focus sessions through a folder</source>
        <translation>Đồng bộ các phiên Tập trung qua một thư mục</translation>
    </message>
    <message>
        <source>This folder already holds a Focus sync: starting over resets it on every computer.</source>
        <translation>Thư mục này đã có đồng bộ Tập trung: bắt đầu lại sẽ đặt lại nó trên mọi máy tính.</translation>
    </message>
    <message>
        <source>This folder holds no Focus sync yet. Start one on another computer, or wait until your sync program has brought the folder here.</source>
        <translation>Thư mục này chưa có đồng bộ Tập trung. Hãy bắt đầu trên một máy tính khác, hoặc đợi đến khi chương trình đồng bộ đưa thư mục về đây.</translation>
    </message>
    <message>
        <source>This setup code doesn’t fit the Focus sync in this folder. Check the code and try again.</source>
        <translation>Mã thiết lập này không khớp với đồng bộ Tập trung trong thư mục này. Hãy kiểm tra mã rồi thử lại.</translation>
    </message>
    <message>
        <source>Type this code on each of your other computers to join. It is shown only now: copy it or write it down before you close this window. A lost code cannot be recovered; the sync is then started again.</source>
        <translation>Nhập mã này trên từng máy tính khác của bạn để tham gia. Mã chỉ hiển thị lúc này: hãy sao chép hoặc ghi lại trước khi đóng cửa sổ. Mã bị mất không thể khôi phục; khi đó đồng bộ sẽ phải bắt đầu lại.</translation>
    </message>
    <message>
        <source>Your setup code</source>
        <translation>Mã thiết lập của bạn</translation>
    </message>
</context>
<context>
    <name>orvu::GeneralSettingsTab</name>
    <message>
        <source>A few anonymous counts (no IP, no account, no calendar data). Off by default.</source>
        <translation>Một vài số đếm ẩn danh (không có IP, tài khoản hay dữ liệu lịch). Tắt theo mặc định.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Apply app theme to widgets</source>
        <translation>Áp dụng chủ đề ứng dụng cho tiện ích</translation>
    </message>
    <message>
        <source>Choose how Orvu looks and appears in the tray and on its app icon.</source>
        <translation>Chọn giao diện của Orvu và cách nó hiển thị trên khay hệ thống và biểu tượng ứng dụng.</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Danh bạ</translation>
    </message>
    <message>
        <source>Crash and hang reports without your account, device name or calendar data. Off by default.</source>
        <translation>Báo cáo sự cố và treo không kèm tài khoản, tên thiết bị hay dữ liệu lịch. Tắt theo mặc định.</translation>
    </message>
    <message>
        <source>Customize Right Sidebar</source>
        <translation>Tùy chỉnh thanh bên phải</translation>
    </message>
    <message>
        <source>Customize…</source>
        <translation>Tùy chỉnh…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Phông chữ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Guest suggestions and avatars always use your Google contacts. Turn this off to keep Orvu out of the system address book.</source>
        <translation>Gợi ý khách mời và ảnh đại diện luôn dùng danh bạ Google của bạn. Tắt mục này để Orvu không dùng sổ địa chỉ của hệ thống.</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Biểu tượng</translation>
    </message>
    <message>
        <source>If both the date and countdown are off, Orvu is hidden from the tray.</source>
        <translation>Nếu cả ngày và đếm ngược đều tắt, Orvu sẽ bị ẩn khỏi khay hệ thống.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Nerd Fonts</source>
        <translation>Nerd Fonts</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>Orvu couldn’t change its login entry. Nothing was changed.</source>
        <translation>Orvu không thể thay đổi mục khởi động khi đăng nhập. Không có gì thay đổi.</translation>
    </message>
    <message>
        <source>Orvu keeps this icon current, also while it’s closed.</source>
        <translation>Orvu giữ biểu tượng này luôn cập nhật, kể cả khi ứng dụng đã đóng.</translation>
    </message>
    <message>
        <source>Orvu shows this icon while it’s open. While Orvu is closed, your desktop shows the Modern icon.</source>
        <translation>Orvu hiển thị biểu tượng này khi đang mở. Khi Orvu đóng, màn hình nền hiển thị biểu tượng Hiện đại.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Quyền riêng tư</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Chính sách quyền riêng tư</translation>
    </message>
    <message>
        <source>Reminders arrive while no Orvu window is open.</source>
        <translation>Lời nhắc vẫn đến khi không có cửa sổ Orvu nào đang mở.</translation>
    </message>
    <message>
        <source>Restart Orvu to apply the language change.</source>
        <translation>Khởi động lại Orvu để áp dụng thay đổi ngôn ngữ.</translation>
    </message>
    <message>
        <source>Right Sidebar</source>
        <translation>Thanh bên phải</translation>
    </message>
    <message>
        <source>Run in the background at login</source>
        <translation>Chạy nền khi đăng nhập</translation>
    </message>
    <message>
        <source>Send crash reports</source>
        <translation>Gửi báo cáo sự cố</translation>
    </message>
    <message>
        <source>Share anonymous usage counts</source>
        <translation>Chia sẻ số đếm sử dụng ẩn danh</translation>
    </message>
    <message>
        <source>Show Orvu in the tray</source>
        <translation>Hiển thị Orvu trên khay hệ thống</translation>
    </message>
    <message>
        <source>Show countdown to next event</source>
        <translation>Hiển thị đếm ngược đến sự kiện tiếp theo</translation>
    </message>
    <message>
        <source>Show day and date</source>
        <translation>Hiển thị thứ và ngày</translation>
    </message>
    <message>
        <source>Show event title with countdown</source>
        <translation>Hiển thị tiêu đề sự kiện cùng đếm ngược</translation>
    </message>
    <message>
        <source>Show today’s date on the app icon</source>
        <translation>Hiển thị ngày hôm nay trên biểu tượng ứng dụng</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Tiêu chuẩn</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Cỡ chữ</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>Tray and App Icon</source>
        <translation>Khay hệ thống và biểu tượng ứng dụng</translation>
    </message>
    <message>
        <source>Typography &amp; Language</source>
        <translation>Kiểu chữ và ngôn ngữ</translation>
    </message>
    <message>
        <source>Use contacts from this computer</source>
        <translation>Dùng danh bạ từ máy tính này</translation>
    </message>
    <message>
        <source>Use live calendar updates</source>
        <translation>Dùng cập nhật lịch trực tiếp</translation>
    </message>
    <message>
        <source>When off, widgets follow the system appearance. Desktop tint always uses system colors for readability.</source>
        <translation>Khi tắt, tiện ích theo giao diện của hệ thống. Màu phủ màn hình nền luôn dùng màu hệ thống để dễ đọc.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Tiện ích</translation>
    </message>
</context>
<context>
    <name>orvu::GoToDatePanel</name>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Đi</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hôm nay</translation>
    </message>
</context>
<context>
    <name>orvu::GoogleClientForm</name>
    <message>
        <source>A client ID ends in “.apps.googleusercontent.com”.</source>
        <translation>ID ứng dụng khách kết thúc bằng “.apps.googleusercontent.com”.</translation>
    </message>
    <message>
        <source>A client secret is 16 to 128 letters, digits, “-” and “_”.</source>
        <translation>Mã bí mật ứng dụng khách gồm 16 đến 128 chữ cái, chữ số, “-” và “_”.</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID ứng dụng khách</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>Mã bí mật ứng dụng khách</translation>
    </message>
    <message>
        <source>Enter the client ID and secret as Google’s cloud console shows them.</source>
        <translation>Nhập ID ứng dụng khách và mã bí mật đúng như Google Cloud Console hiển thị.</translation>
    </message>
    <message>
        <source>Orvu couldn’t read the client settings you already have, so it changed nothing.</source>
        <translation>Orvu không đọc được cài đặt ứng dụng khách bạn đang có, nên không thay đổi gì.</translation>
    </message>
    <message>
        <source>Orvu couldn’t save the client. Nothing was changed.</source>
        <translation>Orvu không thể lưu ứng dụng khách. Không có gì thay đổi.</translation>
    </message>
    <message>
        <source>Orvu saved the client but couldn’t read it back.</source>
        <translation>Orvu đã lưu ứng dụng khách nhưng không đọc lại được.</translation>
    </message>
    <message>
        <source>This copy of Orvu comes without a Google client for signing in. You can use one of your own: create an OAuth client of the type “Desktop app” in Google’s cloud console and enter its client ID and secret here. Orvu keeps them in your own settings, readable only by you.</source>
        <translation>Bản Orvu này không kèm ứng dụng khách Google để đăng nhập. Bạn có thể dùng ứng dụng khách của riêng mình: tạo một ứng dụng khách OAuth loại “Desktop app” trong Google Cloud Console rồi nhập ID và mã bí mật của nó ở đây. Orvu giữ chúng trong cài đặt của riêng bạn, chỉ bạn mới đọc được.</translation>
    </message>
    <message>
        <source>Use This Client</source>
        <translation>Dùng ứng dụng khách này</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImport</name>
    <message numerus="yes">
        <source>%1 and %Ln more</source>
        <translation>
            <numerusform>%1 và %Ln mục khác</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries cancel occurrences of repeating events that this import does not hold; nothing was added for them.</source>
        <translation>
            <numerusform>%Ln mục hủy các lần lặp của sự kiện định kỳ không có trong lần nhập này; không có gì được thêm cho chúng.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries change occurrences of repeating events that this import does not hold; they were added as events of their own.</source>
        <translation>
            <numerusform>%Ln mục thay đổi các lần lặp của sự kiện định kỳ không có trong lần nhập này; chúng đã được thêm thành sự kiện riêng.</numerusform>
        </translation>
    </message>
    <message>
        <source>A file ends in the middle of an entry, which was not imported.</source>
        <translation>Một tệp kết thúc giữa chừng một mục; mục đó không được nhập.</translation>
    </message>
    <message>
        <source>A file that could not be read was not imported.</source>
        <translation>Một tệp không đọc được nên không được nhập.</translation>
    </message>
    <message>
        <source>A file with an entry larger than 1 MB was not imported.</source>
        <translation>Một tệp có mục lớn hơn 1 MB nên không được nhập.</translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2 before the import stopped.</source>
        <translation>
            <numerusform>Đã thêm %L1 / %Ln sự kiện vào %2 trước khi quá trình nhập dừng lại.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %L1 of %Ln events to %2; the import was cancelled.</source>
        <translation>
            <numerusform>Đã thêm %L1 / %Ln sự kiện vào %2; quá trình nhập đã bị hủy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln events to %1.</source>
        <translation>
            <numerusform>Đã thêm %Ln sự kiện vào %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả tệp (*)</translation>
    </message>
    <message>
        <source>Calendar files (*.ics)</source>
        <translation>Tệp lịch (*.ics)</translation>
    </message>
    <message>
        <source>Choose a calendar that Orvu can edit.</source>
        <translation>Hãy chọn một lịch mà Orvu có thể chỉnh sửa.</translation>
    </message>
    <message>
        <source>Connect or enable a calendar that Orvu can edit, then try again.</source>
        <translation>Hãy kết nối hoặc bật một lịch mà Orvu có thể chỉnh sửa, rồi thử lại.</translation>
    </message>
    <message>
        <source>Couldn’t import .ics</source>
        <translation>Không thể nhập .ics</translation>
    </message>
    <message>
        <source>Events marked as cancelled were not imported.</source>
        <translation>Các sự kiện được đánh dấu là đã hủy không được nhập.</translation>
    </message>
    <message>
        <source>Import .ics File</source>
        <translation>Nhập tệp .ics</translation>
    </message>
    <message>
        <source>Imported .ics</source>
        <translation>Đã nhập .ics</translation>
    </message>
    <message>
        <source>One entry cancels an occurrence of a repeating event that this import does not hold; nothing was added for it.</source>
        <translation>Một mục hủy một lần lặp của sự kiện định kỳ không có trong lần nhập này; không có gì được thêm cho mục đó.</translation>
    </message>
    <message>
        <source>One entry changes an occurrence of a repeating event that this import does not hold; it was added as an event of its own.</source>
        <translation>Một mục thay đổi một lần lặp của sự kiện định kỳ không có trong lần nhập này; nó đã được thêm thành sự kiện riêng.</translation>
    </message>
    <message>
        <source>Only the first 10,000 events were imported.</source>
        <translation>Chỉ 10.000 sự kiện đầu tiên được nhập.</translation>
    </message>
    <message>
        <source>Orvu could not save the imported events. Please try again.</source>
        <translation>Orvu không thể lưu các sự kiện đã nhập. Hãy thử lại.</translation>
    </message>
    <message>
        <source>Some events come more than once; only the latest copy of each was imported.</source>
        <translation>Một số sự kiện xuất hiện nhiều lần; chỉ bản mới nhất của mỗi sự kiện được nhập.</translation>
    </message>
    <message>
        <source>Some repeat rules, reminders or guests could not be imported.</source>
        <translation>Không thể nhập một số quy tắc lặp lại, lời nhắc hoặc khách mời.</translation>
    </message>
    <message>
        <source>These repeating events were not imported, as their time zone matches none that Google Calendar knows: %1.</source>
        <translation>Các sự kiện định kỳ này không được nhập vì múi giờ của chúng không khớp với múi giờ nào Google Calendar biết: %1.</translation>
    </message>
    <message>
        <source>This file could not be read.</source>
        <translation>Không thể đọc tệp này.</translation>
    </message>
    <message>
        <source>This file doesn’t contain any supported calendar events.</source>
        <translation>Tệp này không chứa sự kiện lịch nào được hỗ trợ.</translation>
    </message>
    <message>
        <source>This file has an entry larger than 1 MB, more than Orvu imports.</source>
        <translation>Tệp này có một mục lớn hơn 1 MB, vượt mức Orvu nhập được.</translation>
    </message>
    <message>
        <source>This file holds only cancelled events, which are not imported.</source>
        <translation>Tệp này chỉ chứa các sự kiện đã hủy, vốn không được nhập.</translation>
    </message>
    <message>
        <source>This file is larger than 10 MB, more than Orvu imports.</source>
        <translation>Tệp này lớn hơn 10 MB, vượt mức Orvu nhập được.</translation>
    </message>
    <message>
        <source>This repeating event was not imported, as its time zone matches none that Google Calendar knows: %1.</source>
        <translation>Sự kiện định kỳ này không được nhập vì múi giờ của nó không khớp với múi giờ nào Google Calendar biết: %1.</translation>
    </message>
    <message>
        <source>“%1” from %2</source>
        <translation>“%1” từ %2</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportDestinationSheet</name>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Choose where to add the events from this .ics file.</source>
        <translation>Chọn nơi để thêm các sự kiện từ tệp .ics này.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Nhập</translation>
    </message>
    <message>
        <source>Import calendar events</source>
        <translation>Nhập sự kiện lịch</translation>
    </message>
    <message>
        <source>Import into</source>
        <translation>Nhập vào</translation>
    </message>
</context>
<context>
    <name>orvu::ICSImportProgressSheet</name>
    <message numerus="yes">
        <source>Added %L1 of %Ln events</source>
        <translation>
            <numerusform>Đã thêm %L1 / %Ln sự kiện</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Importing calendar events</source>
        <translation>Đang nhập sự kiện lịch</translation>
    </message>
    <message>
        <source>Stopping after the events being added…</source>
        <translation>Sẽ dừng sau khi thêm xong các sự kiện đang thêm…</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Gỡ %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAlertsSection</name>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Thêm lời nhắc</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Lời nhắc</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Số lượng</translation>
    </message>
    <message>
        <source>Calendar default</source>
        <translation>Mặc định của lịch</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Choose any time up to four weeks before the event.</source>
        <translation>Chọn bất kỳ thời điểm nào trong vòng bốn tuần trước sự kiện.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Tùy chỉnh…</translation>
    </message>
    <message>
        <source>No alert</source>
        <translation>Không nhắc</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>Use calendar default</source>
        <translation>Dùng mặc định của lịch</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAttendanceRow</name>
    <message>
        <source>Going?</source>
        <translation>Tham gia?</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorAutoDeclineSection</name>
    <message>
        <source>Chat: Do Not Disturb</source>
        <translation>Trò chuyện: Không làm phiền</translation>
    </message>
    <message>
        <source>Decline meetings</source>
        <translation>Từ chối cuộc họp</translation>
    </message>
    <message>
        <source>Decline message</source>
        <translation>Tin nhắn từ chối</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Áp dụng cho</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorCalendarSection</name>
    <message>
        <source>%1 requires an editable primary Google Calendar.</source>
        <translation>%1 cần một lịch chính có thể chỉnh sửa trên Google Calendar.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Lịch</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Thói quen</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Hiển thị là</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Chế độ hiển thị</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDateTimeSection</name>
    <message>
        <source>Add time</source>
        <translation>Thêm giờ</translation>
    </message>
    <message>
        <source>All-day</source>
        <translation>Cả ngày</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>Edit date and time</source>
        <translation>Sửa ngày và giờ</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Kết thúc</translation>
    </message>
    <message>
        <source>Ends in</source>
        <comment>label of the time zone the event ends in</comment>
        <translation>Múi giờ kết thúc</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Starts in</source>
        <comment>label of the time zone the event starts in</comment>
        <translation>Múi giờ bắt đầu</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Giờ</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Múi giờ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDescriptionSection</name>
    <message>
        <source>Add description</source>
        <translation>Thêm mô tả</translation>
    </message>
    <message>
        <source>Edit description</source>
        <translation>Sửa mô tả</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Ghi chú</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Thu gọn</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Xem thêm</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorDraftHeader</name>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Gỡ %1</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorGuestsSection</name>
    <message>
        <source>Add people or rooms</source>
        <translation>Thêm người hoặc phòng</translation>
    </message>
    <message>
        <source>Find a Time</source>
        <translation>Tìm thời gian</translation>
    </message>
    <message>
        <source>Guests</source>
        <translation>Khách mời</translation>
    </message>
    <message>
        <source>Guests can</source>
        <translation>Khách mời có thể</translation>
    </message>
    <message>
        <source>Invite others</source>
        <translation>Mời người khác</translation>
    </message>
    <message>
        <source>Modify event</source>
        <translation>Sửa đổi sự kiện</translation>
    </message>
    <message>
        <source>Propose New Time…</source>
        <translation>Đề xuất thời gian mới…</translation>
    </message>
    <message>
        <source>See guest list</source>
        <translation>Xem danh sách khách mời</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorHeader</name>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Kept on this computer. Click to send it now.</source>
        <translation>Đang giữ trên máy tính này. Nhấp để gửi ngay.</translation>
    </message>
    <message>
        <source>Not saved — Retry</source>
        <translation>Chưa lưu — Thử lại</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Đã lưu</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Đang lưu…</translation>
    </message>
    <message>
        <source>Title required</source>
        <translation>Cần có tiêu đề</translation>
    </message>
    <message>
        <source>Waiting for Google</source>
        <translation>Đang chờ Google</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorLocationVideoSection</name>
    <message>
        <source>Add location</source>
        <translation>Thêm địa điểm</translation>
    </message>
    <message>
        <source>Enter a valid link</source>
        <translation>Hãy nhập một liên kết hợp lệ</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Tham gia</translation>
    </message>
    <message>
        <source>Location &amp; Video</source>
        <translation>Địa điểm và video</translation>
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
        <translation>Quyền truy cập danh bạ đang tắt</translation>
    </message>
    <message>
        <source>Couldn’t update series</source>
        <translation>Không thể cập nhật chuỗi</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Để sau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Mở Cài đặt</translation>
    </message>
    <message>
        <source>You can keep adding guests manually or enable Contacts for Orvu in Settings.</source>
        <translation>Bạn có thể tiếp tục thêm khách mời thủ công hoặc bật Danh bạ cho Orvu trong Cài đặt.</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorRepeatRows</name>
    <message numerus="yes">
        <source>%n occurrences</source>
        <translation>
            <numerusform>%n lần</numerusform>
        </translation>
    </message>
    <message>
        <source>After…</source>
        <translation>Sau…</translation>
    </message>
    <message>
        <source>Custom rule from Google is preserved</source>
        <translation>Quy tắc tùy chỉnh từ Google được giữ nguyên</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Ngày kết thúc</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Kết thúc</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Không bao giờ</translation>
    </message>
    <message>
        <source>Occurrences</source>
        <translation>Số lần</translation>
    </message>
    <message>
        <source>On date</source>
        <translation>Vào ngày</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Lặp lại</translation>
    </message>
    <message>
        <source>Repeat on</source>
        <translation>Lặp lại vào</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorSection</name>
    <message>
        <source>Heading</source>
        <translation>Tiêu đề mục</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTaskSections</name>
    <message>
        <source>Add a date</source>
        <translation>Thêm ngày</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Thêm ghi chú</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Hạn</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Danh sách</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Ghi chú</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Gỡ ngày</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorTitleSection</name>
    <message>
        <source>Add title or describe event</source>
        <translation>Thêm tiêu đề hoặc mô tả sự kiện</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
</context>
<context>
    <name>orvu::InspectorWorkingLocationSection</name>
    <message>
        <source>Location name</source>
        <translation>Tên địa điểm</translation>
    </message>
    <message>
        <source>Office name (optional)</source>
        <translation>Tên văn phòng (không bắt buộc)</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowCommands</name>
    <message>
        <source>Google Tasks stores only a due date — its API cannot record a time of day. The time you just set is kept by Orvu on this computer, so the task still appears as all-day in Google Calendar and on your other devices.</source>
        <translation>Google Tasks chỉ lưu ngày đến hạn — API của nó không thể ghi giờ trong ngày. Giờ bạn vừa đặt được Orvu lưu trên máy tính này, nên việc cần làm vẫn hiển thị là cả ngày trong Google Calendar và trên các thiết bị khác của bạn.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Đã hiểu</translation>
    </message>
    <message>
        <source>Task times stay in Orvu</source>
        <translation>Giờ của việc cần làm được giữ trong Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowScene</name>
    <message>
        <source>The file that holds your calendar data is damaged. Orvu can restore its last backup, or set the damaged file aside and start afresh; the damaged file is kept either way.</source>
        <translation>Tệp chứa dữ liệu lịch của bạn bị hỏng. Orvu có thể khôi phục bản sao lưu gần nhất, hoặc để riêng tệp bị hỏng và bắt đầu lại từ đầu; dù cách nào thì tệp bị hỏng vẫn được giữ lại.</translation>
    </message>
</context>
<context>
    <name>orvu::MainWindowToolbar</name>
    <message>
        <source>Calendars</source>
        <translation>Lịch</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Ngày</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Lời mời</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Tháng</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Sự kiện mới</translation>
    </message>
    <message>
        <source>New event (C)</source>
        <translation>Sự kiện mới (C)</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>Lên kế hoạch thời gian Tập trung</translation>
    </message>
    <message>
        <source>Plan Focus time (F)</source>
        <translation>Lên kế hoạch thời gian Tập trung (F)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Refresh (R)</source>
        <translation>Làm mới (R)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Search (/)</source>
        <translation>Tìm kiếm (/)</translation>
    </message>
    <message>
        <source>Toggle right sidebar</source>
        <translation>Bật/tắt thanh bên phải</translation>
    </message>
    <message>
        <source>View Mode</source>
        <translation>Chế độ xem</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tuần</translation>
    </message>
</context>
<context>
    <name>orvu::MeetingProviderRow</name>
    <message>
        <source>Connect Work/School Microsoft</source>
        <translation>Kết nối Microsoft (cơ quan/trường học)</translation>
    </message>
    <message>
        <source>Connect Zoom</source>
        <translation>Kết nối Zoom</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Đang kết nối</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Chưa kết nối</translation>
    </message>
</context>
<context>
    <name>orvu::MenuBarMenu</name>
    <message>
        <source>%1 mode</source>
        <translation>Chế độ %1</translation>
    </message>
    <message>
        <source>ALL DAY</source>
        <translation>CẢ NGÀY</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Cả ngày</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Giải lao</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Tập trung</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Tham gia</translation>
    </message>
    <message>
        <source>Join %1 call</source>
        <translation>Tham gia cuộc gọi %1</translation>
    </message>
    <message>
        <source>No upcoming events</source>
        <translation>Không có sự kiện sắp tới</translation>
    </message>
    <message>
        <source>Orvu</source>
        <translation>Orvu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Quit Orvu</source>
        <translation>Thoát Orvu</translation>
    </message>
    <message>
        <source>Reset timer</source>
        <translation>Đặt lại bộ hẹn giờ</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Cài đặt…</translation>
    </message>
    <message>
        <source>Skip to next session</source>
        <translation>Chuyển sang phiên tiếp theo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Starting Orvu…</source>
        <translation>Đang khởi động Orvu…</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Thời gian còn lại</translation>
    </message>
    <message>
        <source>Timer progress</source>
        <translation>Tiến độ hẹn giờ</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Ngày mai</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Sắp tới</translation>
    </message>
    <message>
        <source>Upcoming %1</source>
        <translation>Sắp tới %1</translation>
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
        <translation>Tháng sau</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Tháng trước</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Đã chọn</translation>
    </message>
</context>
<context>
    <name>orvu::NewCalendarSheet</name>
    <message>
        <source>Account</source>
        <translation>Tài khoản</translation>
    </message>
    <message>
        <source>Action failed.</source>
        <translation>Thao tác thất bại.</translation>
    </message>
    <message>
        <source>Calendar name</source>
        <translation>Tên lịch</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>New Calendar</source>
        <translation>Lịch mới</translation>
    </message>
</context>
<context>
    <name>orvu::NotificationsSettingsTab</name>
    <message>
        <source>A nudge shortly before a meeting ends, so you can wrap up.</source>
        <translation>Một lời nhắc ngay trước khi cuộc họp kết thúc để bạn kịp tổng kết.</translation>
    </message>
    <message>
        <source>Add alert</source>
        <translation>Thêm lời nhắc</translation>
    </message>
    <message>
        <source>Alert before end</source>
        <translation>Nhắc trước khi kết thúc</translation>
    </message>
    <message>
        <source>Alerts on this device</source>
        <translation>Lời nhắc trên thiết bị này</translation>
    </message>
    <message>
        <source>All-day events</source>
        <translation>Sự kiện cả ngày</translation>
    </message>
    <message>
        <source>An invitation you haven’t responded to stays silent until you accept it.</source>
        <translation>Lời mời bạn chưa trả lời sẽ không báo cho đến khi bạn chấp nhận.</translation>
    </message>
    <message>
        <source>App Icon Badge</source>
        <translation>Huy hiệu biểu tượng ứng dụng</translation>
    </message>
    <message>
        <source>App icon badge cleared. Scheduled and delivered notifications were not removed.</source>
        <translation>Đã xóa huy hiệu biểu tượng ứng dụng. Các thông báo đã lên lịch và đã gửi không bị gỡ.</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Cuộc gọi</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Kiểm tra lại</translation>
    </message>
    <message>
        <source>Choose event alerts, meeting reminders, invitations, conflicts, and the app icon badge.</source>
        <translation>Chọn lời nhắc sự kiện, nhắc cuộc họp, lời mời, xung đột và huy hiệu biểu tượng ứng dụng.</translation>
    </message>
    <message>
        <source>Clear Notification Badge</source>
        <translation>Xóa huy hiệu thông báo</translation>
    </message>
    <message>
        <source>Create travel buffers for events with locations and alert when it’s time to leave.</source>
        <translation>Tạo thời gian đệm di chuyển cho các sự kiện có địa điểm và nhắc khi đến giờ khởi hành.</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Tùy chỉnh…</translation>
    </message>
    <message>
        <source>Default Alerts</source>
        <translation>Lời nhắc mặc định</translation>
    </message>
    <message>
        <source>Event alerts appear once your desktop’s notification service is running.</source>
        <translation>Lời nhắc sự kiện sẽ hiện khi dịch vụ thông báo của màn hình nền đang chạy.</translation>
    </message>
    <message>
        <source>Meeting ending alert</source>
        <translation>Nhắc khi cuộc họp sắp kết thúc</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Cuộc họp</translation>
    </message>
    <message>
        <source>No alerts for timed events</source>
        <translation>Không nhắc cho sự kiện có giờ</translation>
    </message>
    <message>
        <source>No notification service is running</source>
        <translation>Không có dịch vụ thông báo nào đang chạy</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Notify on new invitations</source>
        <translation>Thông báo khi có lời mời mới</translation>
    </message>
    <message>
        <source>Notify on schedule conflicts</source>
        <translation>Thông báo khi lịch bị xung đột</translation>
    </message>
    <message>
        <source>Only alert for events you answered</source>
        <translation>Chỉ nhắc cho sự kiện bạn đã trả lời</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>Remove alert</source>
        <translation>Gỡ lời nhắc</translation>
    </message>
    <message>
        <source>Timed event alert</source>
        <translation>Lời nhắc sự kiện có giờ</translation>
    </message>
    <message>
        <source>Travel Time</source>
        <translation>Thời gian di chuyển</translation>
    </message>
    <message>
        <source>Up to five alerts. These apply to timed events without an event-specific reminder.</source>
        <translation>Tối đa năm lời nhắc. Áp dụng cho các sự kiện có giờ không có lời nhắc riêng.</translation>
    </message>
    <message>
        <source>Use this to keep alerts on one device only.</source>
        <translation>Dùng mục này để chỉ giữ lời nhắc trên một thiết bị.</translation>
    </message>
    <message>
        <source>Video calls always show an alert 1 minute before.</source>
        <translation>Cuộc gọi video luôn có lời nhắc trước 1 phút.</translation>
    </message>
</context>
<context>
    <name>orvu::OfflineBanner</name>
    <message>
        <source>Offline — changes will sync when you&apos;re back online.</source>
        <translation>Ngoại tuyến — các thay đổi sẽ được đồng bộ khi bạn trực tuyến trở lại.</translation>
    </message>
</context>
<context>
    <name>orvu::OpenSourceLicensesView</name>
    <message>
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>Open Source Licenses</source>
        <translation>Giấy phép mã nguồn mở</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroEndButton</name>
    <message>
        <source>End</source>
        <translation>Kết thúc</translation>
    </message>
    <message>
        <source>End Block</source>
        <translation>Kết thúc khối</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroExtendButton</name>
    <message>
        <source>+%1 min</source>
        <translation>+%1 phút</translation>
    </message>
    <message numerus="yes">
        <source>Add %n minutes</source>
        <translation>
            <numerusform>Thêm %n phút</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroLengthPicker</name>
    <message>
        <source>Focus length</source>
        <translation>Thời lượng tập trung</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMediumLayout</name>
    <message>
        <source>Paused</source>
        <translation>Đã tạm dừng</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroMoreButton</name>
    <message>
        <source>More</source>
        <translation>Thêm</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroPromptCard</name>
    <message>
        <source>Focus block started: %1. Switch?</source>
        <translation>Khối tập trung đã bắt đầu: %1. Chuyển sang khối này?</translation>
    </message>
    <message>
        <source>Free</source>
        <comment>button: release the rest of the block</comment>
        <translation>Giải phóng</translation>
    </message>
    <message>
        <source>Free the rest of the block?</source>
        <translation>Giải phóng phần còn lại của khối?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Giữ</translation>
    </message>
    <message>
        <source>Keep current</source>
        <translation>Giữ hiện tại</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Chuyển</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroService</name>
    <message>
        <source>Block moved</source>
        <translation>Đã dời khối</translation>
    </message>
    <message>
        <source>Block removed</source>
        <translation>Đã gỡ khối</translation>
    </message>
    <message>
        <source>Choose one of the lengths 5/1, 15/3, 25/5 or 45/15.</source>
        <translation>Chọn một trong các độ dài 5/1, 15/3, 25/5 hoặc 45/15.</translation>
    </message>
    <message numerus="yes">
        <source>Extend by %1 to %n minutes.</source>
        <translation>
            <numerusform>Kéo dài thêm %1 đến %n phút.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Focus for %1 to %n minutes.</source>
        <translation>
            <numerusform>Tập trung từ %1 đến %n phút.</numerusform>
        </translation>
    </message>
    <message>
        <source>The length changes only while the timer is at rest.</source>
        <translation>Chỉ có thể đổi độ dài khi bộ hẹn giờ đang nghỉ.</translation>
    </message>
    <message>
        <source>The timer is running or paused.</source>
        <translation>Bộ hẹn giờ đang chạy hoặc tạm dừng.</translation>
    </message>
    <message>
        <source>There is no phase to extend.</source>
        <translation>Không có giai đoạn nào để kéo dài.</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSizeLayout</name>
    <message>
        <source>Done for Now</source>
        <translation>Tạm xong</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>Tập trung trong</translation>
    </message>
    <message>
        <source>If you&apos;re in the flow, keep going.</source>
        <translation>Nếu bạn đang vào guồng, hãy cứ tiếp tục.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>đến %1</translation>
    </message>
</context>
<context>
    <name>orvu::PomodoroSmallLayout</name>
    <message>
        <source>Break</source>
        <translation>Giải lao</translation>
    </message>
    <message>
        <source>Break over</source>
        <translation>Hết giờ giải lao</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>Tập trung %1 phút</translation>
    </message>
    <message>
        <source>Focus done</source>
        <translation>Đã xong phiên tập trung</translation>
    </message>
</context>
<context>
    <name>orvu::RateLimitBanner</name>
    <message>
        <source>Sync now</source>
        <translation>Đồng bộ ngay</translation>
    </message>
    <message>
        <source>Sync paused by Google rate limit. Resuming in %1s.</source>
        <translation>Đồng bộ tạm dừng do giới hạn tần suất của Google. Tiếp tục sau %1 giây.</translation>
    </message>
</context>
<context>
    <name>orvu::ResponsivenessReportWindow</name>
    <message>
        <source>Orvu — Responsiveness Report</source>
        <translation>Orvu — Báo cáo độ phản hồi</translation>
    </message>
</context>
<context>
    <name>orvu::RightPaneController</name>
    <message>
        <source>Inspector</source>
        <translation>Trình kiểm tra</translation>
    </message>
    <message>
        <source>Plan Focus time</source>
        <translation>Lên kế hoạch thời gian Tập trung</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Tiện ích</translation>
    </message>
</context>
<context>
    <name>orvu::RightSidebarContentModifier</name>
    <message>
        <source>Focus report</source>
        <translation>Báo cáo Tập trung</translation>
    </message>
</context>
<context>
    <name>orvu::ScopeReconnectBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>Không hỏi lại</translation>
    </message>
    <message>
        <source>Don&apos;t ask again for %1</source>
        <translation>Không hỏi lại cho %1</translation>
    </message>
    <message>
        <source>Google Tasks, meeting rooms and availability need permissions these accounts have not granted yet: </source>
        <translation>Google Tasks, phòng họp và thời gian rảnh cần các quyền mà những tài khoản này chưa cấp: </translation>
    </message>
    <message>
        <source>New Google permissions needed</source>
        <translation>Cần quyền Google mới</translation>
    </message>
    <message>
        <source>·  Click to reconnect.</source>
        <translation>·  Nhấp để kết nối lại.</translation>
    </message>
</context>
<context>
    <name>orvu::SearchPaneView</name>
    <message>
        <source>Check the spelling or try a new search.</source>
        <translation>Hãy kiểm tra chính tả hoặc thử tìm kiếm khác.</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Xóa tìm kiếm</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Sao chép liên kết</translation>
    </message>
    <message>
        <source>Events could not be read just now. Orvu will try again.</source>
        <translation>Hiện không đọc được các sự kiện. Orvu sẽ thử lại.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Tham gia</translation>
    </message>
    <message>
        <source>No Results for “%1”</source>
        <translation>Không có kết quả cho “%1”</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Gần đây</translation>
    </message>
    <message>
        <source>Search events...</source>
        <translation>Tìm sự kiện…</translation>
    </message>
    <message>
        <source>Titles, places and notes, a year back and ahead.</source>
        <translation>Tiêu đề, địa điểm và ghi chú, một năm trước và sau.</translation>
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
            <numerusform>%n đã qua</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n upcoming</source>
        <translation>
            <numerusform>%n sắp tới</numerusform>
        </translation>
    </message>
    <message>
        <source>Past · %1</source>
        <translation>Đã qua · %1</translation>
    </message>
    <message>
        <source>Show %1 more</source>
        <translation>Hiển thị thêm %1</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsAdvancedToggle</name>
    <message>
        <source>Advanced</source>
        <translation>Nâng cao</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Đã thu gọn</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Đã mở rộng</translation>
    </message>
</context>
<context>
    <name>orvu::SettingsHelpIcon</name>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
</context>
<context>
    <name>orvu::ShortcutsHelpPopover</name>
    <message>
        <source>Add a program or script named exactly &lt;b&gt;“orvu Focus On”&lt;/b&gt; that turns your Focus mode on.</source>
        <translation>Thêm một chương trình hoặc script có tên chính xác là &lt;b&gt;“orvu Focus On”&lt;/b&gt; để bật chế độ Tập trung của bạn.</translation>
    </message>
    <message>
        <source>Add a second one named exactly &lt;b&gt;“orvu Focus Off”&lt;/b&gt; that turns it off.</source>
        <translation>Thêm một cái thứ hai có tên chính xác là &lt;b&gt;“orvu Focus Off”&lt;/b&gt; để tắt chế độ đó.</translation>
    </message>
    <message>
        <source>Create two hooks</source>
        <translation>Tạo hai hook</translation>
    </message>
    <message>
        <source>Make both executable and writable only by you.</source>
        <translation>Đặt cả hai có thể thực thi và chỉ bạn mới được ghi.</translation>
    </message>
    <message>
        <source>Open Hooks Folder</source>
        <translation>Mở thư mục hook</translation>
    </message>
    <message>
        <source>Open the hooks folder.</source>
        <translation>Mở thư mục hook.</translation>
    </message>
    <message>
        <source>Orvu runs them in the background to switch your Focus mode. During a Focus session it also turns on your desktop’s do-not-disturb.</source>
        <translation>Orvu chạy chúng ở chế độ nền để chuyển chế độ Tập trung của bạn. Trong phiên Tập trung, Orvu cũng bật chế độ không làm phiền của màn hình nền.</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarDisclosureHeader</name>
    <message>
        <source>Collapsed</source>
        <translation>Đã thu gọn</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Đã mở rộng</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarOverflowScroll</name>
    <message>
        <source>More below</source>
        <translation>Còn nữa bên dưới</translation>
    </message>
</context>
<context>
    <name>orvu::SidebarSettingsTab</name>
    <message>
        <source>Choose which widgets the right sidebar shows and in what order.</source>
        <translation>Chọn tiện ích nào hiển thị trên thanh bên phải và theo thứ tự nào.</translation>
    </message>
    <message>
        <source>Default layout</source>
        <translation>Bố cục mặc định</translation>
    </message>
    <message>
        <source>Focus and break timer with a progress ring.</source>
        <translation>Bộ hẹn giờ tập trung và giải lao với vòng tiến độ.</translation>
    </message>
    <message>
        <source>Google Tasks due today, with a box to tick.</source>
        <translation>Google Tasks đến hạn hôm nay, có ô để đánh dấu.</translation>
    </message>
    <message>
        <source>Hidden widgets keep their place, so switching one back on puts it where it was.</source>
        <translation>Tiện ích bị ẩn vẫn giữ vị trí, nên khi bật lại nó sẽ trở về chỗ cũ.</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Chuyển xuống</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Chuyển lên</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Restores the original widgets and order.</source>
        <translation>Khôi phục các tiện ích và thứ tự ban đầu.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Thanh bên</translation>
    </message>
    <message>
        <source>Today&apos;s and tomorrow&apos;s events at a glance.</source>
        <translation>Xem nhanh sự kiện hôm nay và ngày mai.</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Tiện ích</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsTableModel</name>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n ngày trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n giờ trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n phút trước</numerusform>
        </translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Quyền truy cập</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Lịch</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Con trỏ</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Sự kiện</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Lần đồng bộ gần nhất</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Không bao giờ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Đồng bộ</translation>
    </message>
    <message>
        <source>This run</source>
        <translation>Lần chạy này</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>in the future</source>
        <translation>trong tương lai</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>vừa xong</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hôm qua</translation>
    </message>
</context>
<context>
    <name>orvu::SyncDiagnosticsView</name>
    <message>
        <source>Copied</source>
        <translation>Đã sao chép</translation>
    </message>
    <message>
        <source>Copy Report</source>
        <translation>Sao chép báo cáo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message>
        <source>No calendars are stored on this computer.</source>
        <translation>Không có lịch nào được lưu trên máy tính này.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Sync Diagnostics</source>
        <translation>Chẩn đoán đồng bộ</translation>
    </message>
</context>
<context>
    <name>orvu::SyncedSettingsRows</name>
    <message>
        <source>Last successful sync</source>
        <translation>Lần đồng bộ thành công gần nhất</translation>
    </message>
    <message>
        <source>Not yet synced</source>
        <translation>Chưa đồng bộ</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Sẵn sàng</translation>
    </message>
    <message>
        <source>Settings, task list colors and account names are kept, encrypted, in the synced folder you set up for focus sessions, and merged whenever you open the app, so every computer that joined that folder shares them. Google accounts stay in each computer&apos;s keyring: this switch does not affect them.</source>
        <translation>Cài đặt, màu danh sách việc cần làm và tên tài khoản được lưu (đã mã hóa) trong thư mục đồng bộ bạn thiết lập cho các phiên tập trung, và được hợp nhất mỗi khi bạn mở ứng dụng, nên mọi máy tính đã tham gia thư mục đó đều dùng chung chúng. Tài khoản Google vẫn ở trong chùm khóa của từng máy tính: công tắc này không ảnh hưởng đến chúng.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Đồng bộ ngay</translation>
    </message>
    <message>
        <source>Sync Settings Now</source>
        <translation>Đồng bộ cài đặt ngay</translation>
    </message>
    <message>
        <source>Sync failed</source>
        <translation>Đồng bộ thất bại</translation>
    </message>
    <message>
        <source>Sync settings through the synced folder</source>
        <translation>Đồng bộ cài đặt qua thư mục đồng bộ</translation>
    </message>
    <message>
        <source>Synced folder unavailable</source>
        <translation>Không dùng được thư mục đồng bộ</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Đã cập nhật</translation>
    </message>
</context>
<context>
    <name>orvu::TaskEditorSheet</name>
    <message>
        <source>Add a date</source>
        <translation>Thêm ngày</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Chi tiết</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Hạn</translation>
    </message>
    <message>
        <source>Google Tasks stores the date only. Give the task a time in Orvu from its chip in the grid.</source>
        <translation>Google Tasks chỉ lưu ngày. Hãy đặt giờ cho việc cần làm trong Orvu từ thẻ của nó trên lưới.</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Danh sách</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Đánh dấu chưa xong</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Đánh dấu đã hoàn thành</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Việc cần làm</translation>
    </message>
    <message>
        <source>“%1” could not be saved, so nothing was sent to Google.</source>
        <translation>Không thể lưu “%1”, nên không có gì được gửi đến Google.</translation>
    </message>
</context>
<context>
    <name>orvu::TaskInspectorView</name>
    <message>
        <source>Add a date</source>
        <translation>Thêm ngày</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Thêm ghi chú</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Delete Task…</source>
        <translation>Xóa việc cần làm…</translation>
    </message>
    <message>
        <source>Delete task</source>
        <translation>Xóa việc cần làm</translation>
    </message>
    <message>
        <source>Delete this task?</source>
        <translation>Xóa việc cần làm này?</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Hạn</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Danh sách</translation>
    </message>
    <message>
        <source>Mark as not done</source>
        <translation>Đánh dấu chưa xong</translation>
    </message>
    <message>
        <source>Mark completed</source>
        <translation>Đánh dấu đã hoàn thành</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Ghi chú</translation>
    </message>
    <message>
        <source>Remove date</source>
        <translation>Gỡ ngày</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Việc cần làm</translation>
    </message>
</context>
<context>
    <name>orvu::TaskTimeRows</name>
    <message>
        <source>Add time</source>
        <translation>Thêm giờ</translation>
    </message>
    <message>
        <source>Focus block</source>
        <translation>Khối tập trung</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Thời lượng</translation>
    </message>
    <message>
        <source>Remove time</source>
        <translation>Gỡ giờ</translation>
    </message>
    <message>
        <source>This time is kept in Orvu. Google Tasks stores dates only.</source>
        <translation>Giờ này được giữ trong Orvu. Google Tasks chỉ lưu ngày.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Giờ</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsModel</name>
    <message>
        <source>Your task lists could not be read just now. Orvu will try again.</source>
        <translation>Hiện không đọc được các danh sách việc cần làm của bạn. Orvu sẽ thử lại.</translation>
    </message>
</context>
<context>
    <name>orvu::TasksSettingsTab</name>
    <message>
        <source>15 minutes</source>
        <translation>15 phút</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 phút</translation>
    </message>
    <message>
        <source>45 minutes</source>
        <translation>45 phút</translation>
    </message>
    <message>
        <source>60 minutes</source>
        <translation>60 phút</translation>
    </message>
    <message>
        <source>Always show</source>
        <translation>Luôn hiện</translation>
    </message>
    <message>
        <source>Block length when dropped on the grid</source>
        <translation>Độ dài khối khi thả vào lưới</translation>
    </message>
    <message>
        <source>Choose which Google Tasks lists Orvu shows, where they appear, and what happens to finished and overdue work.</source>
        <translation>Chọn danh sách Google Tasks nào Orvu hiển thị, hiển thị ở đâu, và xử lý thế nào với việc đã xong và quá hạn.</translation>
    </message>
    <message>
        <source>Completed tasks</source>
        <translation>Việc đã hoàn thành</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ẩn</translation>
    </message>
    <message>
        <source>Keep for a week</source>
        <translation>Giữ trong một tuần</translation>
    </message>
    <message>
        <source>Move overdue tasks to today</source>
        <translation>Chuyển việc quá hạn sang hôm nay</translation>
    </message>
    <message>
        <source>New tasks added to</source>
        <translation>Việc cần làm mới thêm vào</translation>
    </message>
    <message>
        <source>No task lists synced yet</source>
        <translation>Chưa đồng bộ danh sách việc cần làm nào</translation>
    </message>
    <message>
        <source>Only lists that are on show their tasks in Orvu.</source>
        <translation>Chỉ những danh sách đang bật mới hiển thị việc cần làm trong Orvu.</translation>
    </message>
    <message>
        <source>Show tasks on the calendar</source>
        <translation>Hiển thị việc cần làm trên lịch</translation>
    </message>
    <message>
        <source>Show tasks with no date</source>
        <translation>Hiển thị việc cần làm không có ngày</translation>
    </message>
    <message>
        <source>Task Defaults</source>
        <translation>Mặc định của việc cần làm</translation>
    </message>
    <message>
        <source>Task Lists</source>
        <translation>Danh sách việc cần làm</translation>
    </message>
    <message>
        <source>Task color</source>
        <translation>Màu việc cần làm</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Việc cần làm</translation>
    </message>
</context>
<context>
    <name>orvu::TimeZoneGutterHeader</name>
    <message>
        <source>Add time zone</source>
        <translation>Thêm múi giờ</translation>
    </message>
    <message>
        <source>Change time zone…</source>
        <translation>Đổi múi giờ…</translation>
    </message>
    <message>
        <source>Local time zone</source>
        <translation>Múi giờ địa phương</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Chuyển sang trái</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Chuyển sang phải</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Gỡ</translation>
    </message>
    <message>
        <source>Time zone %1, %2</source>
        <translation>Múi giờ %1, %2</translation>
    </message>
    <message>
        <source>W%1</source>
        <translation>Tuần %1</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetGallery</name>
    <message>
        <source>Add Widget</source>
        <translation>Thêm tiện ích</translation>
    </message>
    <message>
        <source>Orvu Widgets</source>
        <translation>Tiện ích Orvu</translation>
    </message>
</context>
<context>
    <name>orvu::WidgetWindow</name>
    <message>
        <source>Edit Widget…</source>
        <translation>Sửa tiện ích…</translation>
    </message>
    <message>
        <source>Remove Widget</source>
        <translation>Gỡ tiện ích</translation>
    </message>
</context>
</TS>
